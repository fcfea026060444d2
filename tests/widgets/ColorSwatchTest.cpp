#include "Penloom/widgets/ColorSwatch.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "tests/support/WidgetHelpers.h"

#include <QPushButton>
#include <gmock/gmock.h>

namespace penloom {
namespace {

/// The colour of the swatch's left edge, half way down, and of its middle.
std::pair<QColor, QColor> edgeAndFill(QPushButton& button) {
    const QImage image = button.grab().toImage();
    return {image.pixelColor(0, image.height() / 2), image.pixelColor(image.width() / 2, image.height() / 2)};
}

TEST(ColorSwatchTest, ASwatchAsDarkOrLightAsTheWindowKeepsAVisibleEdge) {
    QPushButton button;
    button.resize(44, 24);
    showSwatch(button, Qt::white);
    {
        const auto [edge, fill] = edgeAndFill(button);
        EXPECT_EQ(fill, QColor(Qt::white));
        EXPECT_GE(orvane::contrastRatio(edge, Qt::white), 3.0);
    }

    // Black ink on a dark palette: the outline follows the palette and stands out from both.
    const test::ScopedDarkPalette dark;
    showSwatch(button, Qt::black);
    const auto [edge, fill] = edgeAndFill(button);
    EXPECT_EQ(fill, QColor(Qt::black));
    EXPECT_GE(orvane::contrastRatio(edge, Qt::black), 3.0);
    EXPECT_GE(orvane::contrastRatio(edge, QApplication::palette().color(QPalette::Window)), 3.0);
}

}  // namespace
}  // namespace penloom
