#include "Penloom/widgets/WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace penloom {
namespace {

bool isValueControl(const QWidget& widget) {
    const bool isScrollBar = qobject_cast<const QScrollBar*>(&widget) != nullptr;
    return !isScrollBar && (qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
                            qobject_cast<const QAbstractSpinBox*>(&widget));
}

/// Menu buttons and number boxes take the focus from the wheel itself, before any filter sees the wheel; they would
/// then count as chosen by the user. Clicks and Tab still give them the focus.
void refuseFocusFromTheWheel(QWidget& widget) {
    constexpr auto kWheelOnly = Qt::WheelFocus & ~Qt::StrongFocus;
    if (widget.focusPolicy() & kWheelOnly)
        widget.setFocusPolicy(Qt::FocusPolicy(widget.focusPolicy() & ~kWheelOnly));
}

}  // namespace

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
    const bool isPolish = event->type() == QEvent::Polish;
    if ((!isPolish && event->type() != QEvent::Wheel) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!isValueControl(*widget))
        return false;
    refuseFocusFromTheWheel(*widget);
    if (isPolish || widget->hasFocus())
        return false;
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(ancestor)) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            const QPointF position = area->viewport()->mapFromGlobal(wheel->globalPosition());
            QWheelEvent forwarded(position, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                                  wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted());
            QApplication::sendEvent(area->viewport(), &forwarded);
            return true;
        }
    // Outside a scrolling panel there is nothing to scroll, and nothing changes either.
    return true;
}

}  // namespace penloom
