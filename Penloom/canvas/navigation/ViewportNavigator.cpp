/*
 * Turns the wheel, pinch and mouse events of a canvas into new viewports. An event filter sees
 * them before the canvas does and hands each to `scroll`, `pinch` or `drag`, whose result tells
 * whether the canvas still gets the event. Zooming and panning start from the canvas's current
 * viewport, so successive events add up.
 */
#include "Penloom/canvas/navigation/ViewportNavigator.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "Penloom/canvas/PenloomCanvas.h"

#include <QGuiApplication>
#include <QWheelEvent>

namespace penloom {
namespace {

/// Scroll units of a wheel's notch: a zoom step of 10 % or a turn of 5°.
constexpr double kUnitsPerNotch = 10;
/// For touchpads that report no distance.
constexpr double kPointsPerNotch = 40;

/// X11 reports no scroll phases, so there the device has to tell.
bool isFromTouchpad(const QWheelEvent& event) {
    return event.phase() != Qt::NoScrollPhase || event.deviceType() == QInputDevice::DeviceType::TouchPad;
}

/// X11 hands a scroll with Alt held over as a sideways one; the turn wants it the way the user scrolled.
QPointF untransposed(QPointF delta, const QWheelEvent& event) {
    // Read once, at the first scroll, as the platform stays the same while the program runs.
    static const bool transposesWithAlt = QGuiApplication::platformName() == "xcb";
    return transposesWithAlt && event.modifiers().testFlag(Qt::AltModifier) ? delta.transposed() : delta;
}

}  // namespace

ViewportNavigator::ViewportNavigator(PenloomCanvas& canvas, RotateHandler onRotate)
    : QObject(&canvas), canvas_(canvas), onRotate_(std::move(onRotate)) {
    canvas.installEventFilter(this);
}

bool ViewportNavigator::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Wheel:
        return scroll(static_cast<const QWheelEvent&>(*event));
    case QEvent::NativeGesture:
        return pinch(static_cast<const QNativeGestureEvent&>(*event));
    case QEvent::MouseButtonPress:
    // A quick second press arrives as a double click, so a drag that begins with one needs this
    // case.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return drag(static_cast<const QMouseEvent&>(*event));
    default:
        return false;
    }
}

bool ViewportNavigator::scroll(const QWheelEvent& event) {
    // An angle delta of 120 is one notch: it gives 10 scroll units, or 40 points of panning when
    // there is no pixel delta. A delta of 30 gives 2.5 units or 10 points.
    const QPointF notches = untransposed(QPointF(event.angleDelta()) / QWheelEvent::DefaultDeltasPerStep, event);
    const QPointF pixels = untransposed(QPointF(event.pixelDelta()), event);
    const ScrollInput input{.delta = orvane::fromQt(notches * kUnitsPerNotch),
                            .altHeld = event.modifiers().testFlag(Qt::AltModifier),
                            .controlHeld = event.modifiers().testFlag(Qt::ControlModifier),
                            .shiftHeld = event.modifiers().testFlag(Qt::ShiftModifier),
                            .hasPhase = isFromTouchpad(event)};
    const ScrollRequest request = classifyScroll(input);
    if (const auto* rotate = std::get_if<ScrollAction::Rotate>(&request)) {
        if (onRotate_)
            onRotate_(rotate->delta, rotate->shiftHeld);
    } else if (const auto* step = std::get_if<ScrollAction::Zoom>(&request)) {
        zoom(step->step);
    } else {
        pan(pixels.isNull() ? notches * kPointsPerNotch : pixels);
    }
    // Used up even when no handler takes the turn, so the canvas does not scroll on its own as
    // well.
    return true;
}

bool ViewportNavigator::pinch(const QNativeGestureEvent& event) {
    if (event.gestureType() != Qt::ZoomNativeGesture)
        return false;
    zoom(classifyPinch(event.value()).step);
    return true;
}

bool ViewportNavigator::drag(const QMouseEvent& event) {
    const bool isHeld = event.buttons().testFlag(Qt::MiddleButton);
    // The first event with the button held only stores its position; each later one pans by the
    // distance from the one before, so (100, 50) followed by (104, 47) pans by (4, -3). The
    // release ends the drag, because `buttons()` no longer lists the button that went up.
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
