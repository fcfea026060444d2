/*
 * Draws a check box with three looks and reports clicks through a callback. A click does not
 * change the state by itself: the action decides what happens, and the owner passes the result
 * back through `setState`, which repaints but never runs the action.
 */
#include "Penloom/inspector/TristateCheckbox.h"

#include "OrvaneCore/ui/style/PaletteColors.h"

#include <QPainter>
#include <QPainterPath>

namespace penloom {

TristateCheckbox::TristateCheckbox(TristateState state, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), state_(state), action_(std::move(action)) {
    setFixedSize(kSide, kSide);
    // Tab can reach the box, but a mouse click does not take the focus from another control.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_)
            action_();
    });
}

void TristateCheckbox::setState(TristateState state) {
    if (state == state_)
        return;
    state_ = state;
    update();
}

void TristateCheckbox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outline's width and for the focus ring.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor accent = orvane::colors::System::accent(palette());
    if (!usesAccent(state_)) {
        painter.setPen(QPen(orvane::colors::System::secondaryText(palette()), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, 3, 3);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(box, 3, 3);
        painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1.8, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        const QPointF c = box.center();
        if (state_ == TristateState::mixed) {
            painter.drawLine(QPointF(c.x() - 3.5, c.y()), QPointF(c.x() + 3.5, c.y()));
        } else {
            // With the centre at (8, 8) the tick runs from (4.5, 8.2) down to (7, 10.8) and up to
            // (11.8, 5.2), as y grows downwards.
            QPainterPath check;
            check.moveTo(c.x() - 3.5, c.y() + 0.2);
            check.lineTo(c.x() - 1, c.y() + 2.8);
            check.lineTo(c.x() + 3.8, c.y() - 2.8);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(check);
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(orvane::withOpacity(accent, 0.6), 1));
        painter.setBrush(Qt::NoBrush);
        // Half a pixel of inset keeps the ring's one-pixel pen within the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
}

}  // namespace penloom
