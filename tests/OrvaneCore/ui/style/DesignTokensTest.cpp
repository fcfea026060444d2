/*
 * Checks that colours and icons follow the application palette. The first tests work on plain
 * values: how a hex number becomes a colour, and which variant of a dynamic colour is resolved for
 * a dark or high contrast appearance. The later ones swap the application palette under live
 * widgets and an icon, then read back rendered pixels and palette roles.
 */
#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "tests/support/WidgetHelpers.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using platform::Color;

TEST(DesignTokensTest, HexColoursUseTheLowest24Bits) {
    // The top byte 0xAB is dropped; 0x1E, 0x33 and 0xFF give 30/255, 51/255 and 1.
    EXPECT_EQ(Color::fromRGB(0xAB1E33FF, 0.5), (Color{30 / 255.0, 51 / 255.0, 1, 0.5}));
}

TEST(DesignTokensTest, HighContrastValuesFallBackInOrder) {
    struct Case {
        DynamicColor color;
        std::uint32_t contrastLight;
        std::uint32_t contrastDark;
    };
    // Light contrast falls back to light. Dark contrast tries light contrast before dark, so {1,
    // 2, 3} gives 3 for both.
    const Case cases[] = {{{1, 2}, 1, 2}, {{1, 2, 3}, 3, 3}, {{1, 2, {}, 4}, 1, 4}, {{1, 2, 3, 4, 0.5}, 3, 4}};
    for (const auto& [color, contrastLight, contrastDark] : cases) {
        EXPECT_EQ(color.resolved({false, false}), Color::fromRGB(1, color.alpha));
        EXPECT_EQ(color.resolved({true, false}), Color::fromRGB(2, color.alpha));
        EXPECT_EQ(color.resolved({false, true}), Color::fromRGB(contrastLight, color.alpha));
        EXPECT_EQ(color.resolved({true, true}), Color::fromRGB(contrastDark, color.alpha));
    }
}

TEST(DesignTokensTest, TheAppearanceIsReadFromThePalette) {
    EXPECT_EQ(appearanceOf(QApplication::palette()), (Appearance{false, false}));
    const test::ScopedDarkPalette dark;
    EXPECT_EQ(appearanceOf(QApplication::palette()), (Appearance{true, false}));
    // For a black window this constructor derives white text, hence both dark and high contrast.
    QApplication::setPalette(QPalette(Qt::black, Qt::black));
    EXPECT_EQ(appearanceOf(QApplication::palette()), (Appearance{true, true}));
}

TEST(DesignTokensTest, WidgetsFollowAChangeOfTheTheme) {
    QWidget page;
    setBackground(page, colors::Document::background);
    QLabel* label = makeSecondaryLabel("");
    label->setParent(&page);
    setForeground(*label, colors::Result::error);
    const auto foreground = [label] { return label->palette().color(label->foregroundRole()); };

    {
        const test::ScopedDarkPalette dark;
        EXPECT_EQ(test::colorAt(page, {1, 1}), QColor(0x1E1E1E));
        EXPECT_EQ(foreground(), QColor(0xFF4D4D));
    }
    // The dark palette ended with the block; the same widgets must return to their light values
    // without another call.
    EXPECT_EQ(test::colorAt(page, {1, 1}), QColor(0xFFFFFF));
    EXPECT_EQ(foreground(), QColor(0xCC4D4D));
}

TEST(DesignTokensTest, IconsTakeTheTextColourOfTheMoment) {
    const auto stem = [](const QIcon& info, QIcon::Mode mode = QIcon::Normal) {
        return info.pixmap(96, mode).toImage().pixelColor(48, 56);
    };
    const QIcon info = icon("info");
    EXPECT_EQ(stem(info), QColor(Qt::black));
    EXPECT_LT(stem(info, QIcon::Disabled).alpha(), 128);
    EXPECT_EQ(stem(icon("info", Qt::red)), QColor(Qt::red));
    EXPECT_EQ(info.pixmap(96).toImage().pixelColor(0, 0).alpha(), 0);
    EXPECT_TRUE(icon("no such icon").isNull());

    const test::ScopedDarkPalette dark;
    // The icon was made under the light palette, so its colour must be chosen when the pixmap is
    // drawn.
    EXPECT_EQ(stem(info), QColor(Qt::white));
}

}  // namespace
}  // namespace orvane
