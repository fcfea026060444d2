/*
 * Draws a grid of anchor cells and turns pointer and key input into calls of the onSelect_
 * callback. Painting, hit testing and tooltips all take their geometry from cellRect(), so what is
 * seen and what reacts stay aligned. The model holds the selected and hovered anchors, while
 * focusCell_ is the keyboard position and may differ from the selection. A choice goes out through
 * the callback, and the highlight follows once the owner calls setSelected().
 */
#include "Penloom/inspector/PositionAnchorPicker.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace penloom {
namespace {

// Three cells of 16 and two gaps of 2 make 52; sizeHint() adds a margin of 4 on both sides, which
// gives 60.
constexpr int kGridSide = 3 * PositionAnchorPicker::kCellSide + 2 * PositionAnchorPicker::kGap;

// Relies on the enumerators being numbered row by row, three to a row: index 5 gives row 1, column
// 2.
std::pair<int, int> rowAndColumn(PositionAnchor anchor) {
    const auto index = static_cast<int>(anchor);
    return {index / 3, index % 3};
}

}  // namespace

PositionAnchorPicker::PositionAnchorPicker(std::function<void(PositionAnchor)> onSelect, QWidget* parent)
    : QWidget(parent), onSelect_(std::move(onSelect)) {
    // Without tracking, Qt sends move events only while a button is held, and hovering would not
    // highlight a cell.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(localizedText(AnchorPicker::kAlignLabelKey));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PositionAnchorPicker::setSelected(std::optional<PositionAnchor> anchor) {
    // An unchanged anchor costs no repaint, so callers may set it on every refresh.
    if (model_.selected == anchor)
        return;
    model_.selected = anchor;
    update();
}

// Column 2 starts at 4 + 2 * 18 = 40 and is 16 wide, which leaves the margin of 4 in a width of
// 60.
QRect PositionAnchorPicker::cellRect(PositionAnchor anchor) {
    const auto [row, column] = rowAndColumn(anchor);
    return {kMargin + column * (kCellSide + kGap), kMargin + row * (kCellSide + kGap), kCellSide, kCellSide};
}

QSize PositionAnchorPicker::sizeHint() const {
    return {kGridSide + 2 * kMargin, kGridSide + 2 * kMargin};
}

// Points in the margin or in a gap between cells belong to no anchor, so they neither highlight
// nor choose.
std::optional<PositionAnchor> PositionAnchorPicker::anchorAt(QPoint point) {
    for (const PositionAnchor anchor : AnchorPicker::kCells) {
        if (cellRect(anchor).contains(point))
            return anchor;
    }
    return std::nullopt;
}

void PositionAnchorPicker::setHovered(std::optional<PositionAnchor> anchor) {
    if (model_.hovered == anchor)
        return;
    model_.hovered = anchor;
    update();
}

bool PositionAnchorPicker::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Passing the cell's rectangle makes Qt hide the tip when the pointer leaves that cell, so
        // the next cell can show its own.
        if (const auto anchor = anchorAt(help->pos()))
            QToolTip::showText(help->globalPos(), localizedText(AnchorPicker::titleKey(*anchor)), this,
                               cellRect(*anchor));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void PositionAnchorPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor secondary = orvane::colors::System::secondaryText(palette());
    const QColor accent = orvane::colors::System::accent(palette());
    // The inset is half the pen's width of 0.5, which keeps the outline from being cut off at the
    // widget's edge.
    const QRectF grid = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    painter.setPen(QPen(orvane::withOpacity(secondary, 0.2), 0.5));
    painter.setBrush(orvane::withOpacity(secondary, 0.08));
    painter.drawRoundedRect(grid, 4, 4);

    for (const PositionAnchor anchor : AnchorPicker::kCells) {
        const QRectF cell = cellRect(anchor);
        if (const double opacity = model_.highlightOpacity(anchor); opacity > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(orvane::withOpacity(accent, opacity));
            painter.drawRoundedRect(cell, 2, 2);
        }
        // Drawn after the highlight, so the ring stays visible on a selected cell, and inset by
        // half its pen to stay inside the cell.
        if (hasFocus() && anchor == focusCell_) {
            painter.setPen(QPen(accent, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(model_.isActive(anchor) ? accent : secondary);
        painter.drawEllipse(cell.center(), 2.0, 2.0);
    }
}

void PositionAnchorPicker::mouseMoveEvent(QMouseEvent* event) {
    setHovered(anchorAt(event->position().toPoint()));
}

void PositionAnchorPicker::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (const auto anchor = anchorAt(event->position().toPoint())) {
        // The keyboard goes on from the clicked cell. This is set before the callback, which may
        // therefore rely on it.
        focusCell_ = *anchor;
        if (onSelect_)
            onSelect_(*anchor);
    }
}

void PositionAnchorPicker::leaveEvent(QEvent*) {
    setHovered(std::nullopt);
}

// Arrows stop at the edges instead of wrapping: Left in column 0 stays there. They move the focus
// cell without calling onSelect_.
void PositionAnchorPicker::keyPressEvent(QKeyEvent* event) {
    auto [row, column] = rowAndColumn(focusCell_);
    switch (event->key()) {
    case Qt::Key_Left: column = std::max(column - 1, 0); break;
    case Qt::Key_Right: column = std::min(column + 1, 2); break;
    case Qt::Key_Up: row = std::max(row - 1, 0); break;
    case Qt::Key_Down: row = std::min(row + 1, 2); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (onSelect_)
            onSelect_(focusCell_);
        return;
    // Other keys go to the base class, which ignores them so that a parent can handle them.
    default: QWidget::keyPressEvent(event); return;
    }
    focusCell_ = AnchorPicker::cell(row, column);
    update();
}

}  // namespace penloom
