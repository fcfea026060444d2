/*
 * Lets the base style draw each element, then strokes a translucent outline in the text colour
 * over check boxes and radio buttons on dark palettes.
 */
#include "Penloom/widgets/IndicatorContrastStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace penloom {
namespace {

// Halved to 60 for disabled indicators.
constexpr int kOutlineAlpha = 120;

bool isDark(const QPalette& palette) {
    // Lightness runs from 0 to 255, so this splits the range in the middle.
    return palette.color(QPalette::Window).lightness() < 128;
}

}  // namespace

void IndicatorContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                           const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool isIndicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton ||
                             element == PE_IndicatorItemViewItemCheck;
    if (!isIndicator || !option || !isDark(option->palette))
        return;
    QColor outline = option->palette.color(QPalette::Text);
    outline.setAlpha((option->state & State_Enabled) ? kOutlineAlpha : kOutlineAlpha / 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    // Half a pixel inwards centres the one-pixel line on whole pixels: a 16 pixel wide box from 0
    // is stroked from 0.5 to 15.5, inside the option's rectangle.
    const QRectF rect = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (element == PE_IndicatorRadioButton)
        painter->drawEllipse(rect);
    else
        painter->drawRect(rect);
    painter->restore();
}

}  // namespace penloom
