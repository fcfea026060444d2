/*
 * Shows one mask as a row that the Tab key can reach and turns input into two callbacks: a left
 * click, Space or Return calls the select callback, the button the delete callback. The row never
 * marks itself as selected; its owner does so through setSelected, which asks for a repaint that
 * paintEvent carries out. Icon and name are set only at construction, so a mask of another shape
 * needs a new row.
 */
#include "Penloom/inspector/MaskRow.h"

#include "OrvaneCore/ui/style/Icons.h"
#include "Penloom/inspector/model/MasksSectionModel.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace penloom {
namespace {

const QColor kMaskTint(0, 183, 254);  ///< The colour that masks are drawn in on the canvas.

}  // namespace

MaskRow::MaskRow(const LayerMask& mask, std::function<void()> onSelect, std::function<void()> onDelete, QWidget* parent)
    : QWidget(parent), onSelect_(std::move(onSelect)), delete_(new QToolButton) {
    // Tab alone gives the row focus, so a click selects without also drawing the focus outline.
    setFocusPolicy(Qt::TabFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 2, 2);
    row->setSpacing(8);
    auto* icon = new QLabel;
    const bool isEllipse = mask.shape == LayerMask::Shape::ellipse;
    icon->setPixmap(orvane::icon(isEllipse ? "mask-ellipse" : "mask-rect", kMaskTint).pixmap(QSize(16, 16)));
    icon->setFixedWidth(16);
    row->addWidget(icon);
    auto* name = new QLabel(localizedText(MasksSectionModel::shapeNameKey(mask.shape)));
    row->addWidget(name, 1);
    delete_->setAutoRaise(true);
    delete_->setIcon(orvane::icon("remove-circle"));
    delete_->setToolTip(localizedText("Inspector.Masks.deleteHelp"));
    delete_->setAccessibleName(localizedText("Inspector.Masks.deleteHelp"));
    row->addWidget(delete_);
    connect(delete_, &QToolButton::clicked, this, [onDelete = std::move(onDelete)] { onDelete(); });
}

void MaskRow::setSelected(bool isSelected) {
    // The owner may set this on each of its refreshes; an unchanged state costs no repaint.
    if (isSelected_ == isSelected)
        return;
    isSelected_ = isSelected;
    update();
}

void MaskRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        onSelect_();
}

void MaskRow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return)
        onSelect_();
    else
        QWidget::keyPressEvent(event);
}

void MaskRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Selection and focus are drawn independently, so a row can have the fill, the outline, both
    // or neither.
    if (isSelected_) {
        QColor fill = palette().color(QPalette::Highlight);
        fill.setAlphaF(0.18f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset centres the one-pixel pen on whole pixels, which keeps the
        // antialiased line sharp: in a row 100 wide it runs from 0.5 to 99.5.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
}

}  // namespace penloom
