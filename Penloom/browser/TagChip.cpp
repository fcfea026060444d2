/*
 * Draws a label centred on a filled, outlined capsule, in the font that the constructor shrinks
 * and the size hint measures, so that text and capsule fit each other.
 */
#include "Penloom/browser/TagChip.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/foundation/DesignColors.h"

#include <QPainter>
#include <QPainterPath>

namespace penloom {
namespace {

QFont chipFont(QFont font) {
    font.setPointSizeF(font.pointSizeF() * 0.8);
    font.setWeight(QFont::Medium);
    return font;
}

}  // namespace

TagChip::TagChip(QString label, QWidget* parent) : QWidget(parent), label_(std::move(label)) {
    setFont(chipFont(font()));
    // With both directions fixed, a layout gives the chip its size hint and neither stretches nor
    // squeezes the capsule.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TagChip::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(label_) + 12, metrics.height() + 4};
}

void TagChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset is half the 0.5 wide outline, which is centred on the path, so the outline's outer
    // edge meets the widget's border instead of being cut off.
    const QRectF capsule = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    QPainterPath shape;
    shape.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.fillPath(shape, orvane::toQt(colors::tagChipFill));
    painter.setPen(QPen(orvane::resolved(colors::tagChipBorder, palette()), 0.5));
    painter.drawPath(shape);
    painter.setPen(orvane::toQt(colors::tagChipText));
    painter.drawText(rect(), Qt::AlignCenter, label_);
}

}  // namespace penloom
