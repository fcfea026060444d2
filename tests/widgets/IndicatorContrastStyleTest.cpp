/*
 * Draws an unchecked button into an image under a given style and measures how far its indicator's
 * edge differs in lightness from the window colour. Plain Fusion and `IndicatorContrastStyle` are
 * compared on a dark palette, where they must differ, and on the light standard one, where they
 * must agree.
 */
#include "Penloom/widgets/IndicatorContrastStyle.h"

#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace penloom {
namespace {

QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    return palette;
}

/// How far the middle of the indicator's left edge stands from the field's own colour, in lightness.
template <typename Button>
int edgeContrast(QStyle& style, const QPalette& palette) {
    Button button;
    // `setStyle` does not take ownership, so the caller's style can serve several calls but must
    // outlive the button.
    button.setStyle(&style);
    button.setPalette(palette);
    button.resize(button.sizeHint());
    QImage image(button.size(), QImage::Format_RGB32);
    // A new `QImage` is uninitialised; where the button paints nothing, the window colour has to
    // show.
    image.fill(palette.color(QPalette::Window));
    button.render(&image);

    QStyleOptionButton option;
    option.initFrom(&button);
    const bool isCheckBox = std::is_same_v<Button, QCheckBox>;
    const QRect indicator = style.subElementRect(
        isCheckBox ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, &button);
    int contrast = 0;
    // Takes the stronger of two columns, as the outline may fall on the first or just inside it.
    // At middle height a radio button's circle also reaches its left side.
    for (int x = indicator.left(); x <= indicator.left() + 1; ++x) {
        const QColor edge = image.pixelColor(x, indicator.center().y());
        contrast = std::max(contrast, std::abs(edge.lightness() - palette.color(QPalette::Window).lightness()));
    }
    return contrast;
}

TEST(IndicatorContrastStyleTest, UncheckedBoxesStandOutOnADarkPaletteAndLightOnesAreLeftAlone) {
    const std::unique_ptr<QStyle> stock(QStyleFactory::create("Fusion"));
    IndicatorContrastStyle contrasting(QStyleFactory::create("Fusion"));
    EXPECT_LT(edgeContrast<QCheckBox>(*stock, darkPalette()), 30) << "the fault this style mends";
    // The window's grey 0x35 has lightness 53, and even black would be only 53 away, so a contrast
    // above 60 means an edge lighter than 113.
    EXPECT_GT(edgeContrast<QCheckBox>(contrasting, darkPalette()), 60);
    EXPECT_GT(edgeContrast<QRadioButton>(contrasting, darkPalette()), 40);

    const QPalette light = stock->standardPalette();
    EXPECT_EQ(edgeContrast<QCheckBox>(*stock, light), edgeContrast<QCheckBox>(contrasting, light));
}

}  // namespace
}  // namespace penloom
