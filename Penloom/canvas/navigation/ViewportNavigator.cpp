#include "Penloom/canvas/navigation/ViewportNavigator.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "Penloom/canvas/PenloomCanvas.h"

#include <QWheelEvent>

namespace penloom {
namespace {

constexpr double kPercentPerNotch = 10;
/// For touchpads that report no distance.
constexpr double kPointsPerNotch = 40;

/// X11 reports no scroll phases, so there the device has to tell.
bool isFromTouchpad(const QWheelEvent& event) {
    return event.phase() != Qt::NoScrollPhase || event.deviceType() == QInputDevice::DeviceType::TouchPad;
}

}  // namespace

ViewportNavigator::ViewportNavigator(PenloomCanvas& canvas) : QObject(&canvas), canvas_(canvas) {
    canvas.installEventFilter(this);
}

bool ViewportNavigator::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Wheel:
        return scroll(static_cast<const QWheelEvent&>(*event));
    case QEvent::NativeGesture:
        return pinch(static_cast<const QNativeGestureEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return drag(static_cast<const QMouseEvent&>(*event));
    default:
        return false;
    }
}

bool ViewportNavigator::scroll(const QWheelEvent& event) {
    if (event.modifiers().testFlag(Qt::AltModifier))
        return false;
    const QPointF notches = QPointF(event.angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    if (event.modifiers().testFlag(Qt::ControlModifier) || !isFromTouchpad(event))
        zoom(notches.y() * kPercentPerNotch);
    else
        pan(event.pixelDelta().isNull() ? notches * kPointsPerNotch : QPointF(event.pixelDelta()));
    return true;
}

bool ViewportNavigator::pinch(const QNativeGestureEvent& event) {
    if (event.gestureType() != Qt::ZoomNativeGesture)
        return false;
    zoom(event.value() * 100);
    return true;
}

bool ViewportNavigator::drag(const QMouseEvent& event) {
    const bool isHeld = event.buttons().testFlag(Qt::MiddleButton);
    const auto previous = std::exchange(dragPosition_, isHeld ? std::optional(event.position()) : std::nullopt);
    if (previous && isHeld)
        pan(event.position() - *previous);
    return isHeld;
}

void ViewportNavigator::zoom(double percent) {
    canvas_.setViewport(canvas_.viewport().zoomedByPercent(percent));
}

void ViewportNavigator::pan(QPointF delta) {
    canvas_.setViewport(canvas_.viewport().pannedBy(orvane::fromQt(delta)));
}

}  // namespace penloom
