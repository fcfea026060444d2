/*
 * Places a half-red card on a green window and samples single pixels to check clipping, fill and
 * border.
 */
#include "OrvaneCore/ui/modifiers/CardModifier.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "tests/support/WidgetHelpers.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

TEST(CardModifierTest, ACardTintsItsFillAndCutsItsContentToTheCorners) {
    QWidget window;
    window.resize(120, 80);
    setBackground(window, {.light = 0x00FF00});
    auto* card = new QWidget(&window);
    card->setGeometry(10, 10, 100, 60);
    auto* leftHalf = new QWidget(card);
    leftHalf->setGeometry(0, 0, 50, 60);
    setBackground(*leftHalf, {.light = 0xFF0000});
    cardStyle(*card, Qt::white);

    // The red child reaches this corner, yet the window shows through because the rounded outline
    // cuts it off.
    EXPECT_EQ(test::colorAt(window, {10, 10}), QColor(Qt::green));
    EXPECT_EQ(test::colorAt(window, {13, 40}), QColor(Qt::red));
    // White is tinted slightly, to between 249 and 254.
    EXPECT_THAT(test::colorAt(window, {80, 40}).red(), testing::AllOf(testing::Gt(248), testing::Lt(255)));
    // The card starts at y = 10, so this pixel is just outside it.
    EXPECT_LT(test::colorAt(window, {80, 9}).green(), 255) << "the border is centred on the outline";
}

}  // namespace
}  // namespace orvane
