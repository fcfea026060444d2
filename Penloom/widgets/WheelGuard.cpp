#include "Penloom/widgets/WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QMouseEvent>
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

/// A click, Tab or a shortcut.
bool isUsersChoice(Qt::FocusReason reason) {
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

/// The focus that a menu gives back when it closes, and that comes back to a window when it is active again: neither
/// changes which control the user chose.
bool isPassingFocus(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

}  // namespace

bool WheelGuard::isChosenByUser(const QWidget& control) const {
    // The focus itself goes to the end of a chain of proxies, as to the field of an editable menu button; a click may
    // land on a part of the control, as on the field of a number box.
    const QWidget* focused = &control;
    while (focused->focusProxy())
        focused = focused->focusProxy();
    return control.hasFocus() && chosen_ && (chosen_ == focused || control.isAncestorOf(chosen_));
}

void WheelGuard::notePress(QWidget& widget, const QMouseEvent& press) {
    // A press that the widget leaves to its parent reaches the filter again; the innermost widget is the one clicked.
    const bool isPassedOn = press.timestamp() == pressTime_ && chosen_ && widget.isAncestorOf(chosen_);
    pressTime_ = press.timestamp();
    if (!isPassedOn)
        chosen_ = &widget;
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A menu's list takes the focus while it is open, and gives it back to the control when it closes.
    const auto isInMenu = [widget] { return widget->window()->windowType() == Qt::Popup; };
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!isPassingFocus(reason) && !isInMenu())
            chosen_ = isUsersChoice(reason) ? widget : nullptr;
        return false;
    }
    // A click on a window that is not active yet moves the focus without telling; it comes when the window is.
    if (event->type() == QEvent::MouseButtonPress) {
        if (event->spontaneous() && !isInMenu())
            notePress(*widget, *static_cast<QMouseEvent*>(event));
        return false;
    }
    const bool isPolish = event->type() == QEvent::Polish;
    if ((!isPolish && event->type() != QEvent::Wheel) || !isValueControl(*widget))
        return false;
    refuseFocusFromTheWheel(*widget);
    if (isPolish || isChosenByUser(*widget))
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
