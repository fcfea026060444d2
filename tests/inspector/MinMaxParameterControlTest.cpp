/*
 * Tests a pair of rows, one for a minimum and one for a maximum, that limit each other. Each row's
 * range ends at the other's value, so an edit of one must also move the limit of the other. The
 * values live in the fixture and are reached through callbacks, in plain numbers or as lengths
 * depending on the style.
 */
#include "Penloom/inspector/MinMaxParameterControl.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/ParameterControl.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/WidgetHelpers.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

class MinMaxParameterControlTest : public testing::Test {
protected:
    // The style decides which rows exist for a test to use: minRow() and maxRow() for numbers,
    // minLengthRow() and maxLengthRow() for lengths.
    std::unique_ptr<MinMaxParameterControl> makeControl(MinMaxParameterControl::Style style) {
        return std::make_unique<MinMaxParameterControl>(
            "Min", "Max", MinMaxParameterControl::Value{[this] { return low; }, [this](double v) { low = v; }},
            MinMaxParameterControl::Value{[this] { return high; }, [this](double v) { high = v; }},
            platform::ClosedRange<double>{0, 10}, std::move(style), [this] { ++commits; });
    }

    double low = 2;
    double high = 8;
    int commits = 0;
};

TEST_F(MinMaxParameterControlTest, TheTwoValuesNeverCross) {
    const auto control = makeControl({MinMaxParameterControl::Style::Number{.format = {1}}});
    EXPECT_EQ(control->minRow()->model().range, (platform::ClosedRange<double>{0, 8}));
    EXPECT_EQ(control->maxRow()->model().range, (platform::ClosedRange<double>{2, 10}));
    test::typeInto(control->minRow()->field(), "9");
    QTest::keyClick(&control->minRow()->field(), Qt::Key_Return);
    // The 9 is cut to 8, the present maximum; equal values are allowed.
    EXPECT_EQ(low, 8);
    EXPECT_EQ(high, 8);
    EXPECT_EQ(control->maxRow()->model().range, (platform::ClosedRange<double>{8, 10}));
    // Dragging the maximum to the far left stops at the minimum.
    test::drag(control->maxRow()->slider(), {0});
    EXPECT_EQ(high, 8);
    // One commit for the typing and one for the drag, although the drag left the maximum at 8.
    EXPECT_EQ(commits, 2);
}

TEST_F(MinMaxParameterControlTest, CrossedStoredValuesAreShownClampedAndKept) {
    low = 8;
    high = 5;
    const auto control = makeControl({MinMaxParameterControl::Style::Number{.format = {0}, .isInteger = true}});
    // With the values crossed, the minimum row runs from 0 to 5 and the maximum row from 8 to 10,
    // so 8 shows as 5 and 5 shows as 8.
    EXPECT_EQ(control->minRow()->text(), "5");
    EXPECT_EQ(control->maxRow()->text(), "8");
    EXPECT_EQ(low, 8);
    test::typeInto(control->minRow()->field(), "2.5");
    QTest::keyClick(&control->minRow()->field(), Qt::Key_Return);
    // Whole numbers round a half up, so 2.5 is stored as 3.
    EXPECT_EQ(low, 3);
}

TEST_F(MinMaxParameterControlTest, LengthsAreShownInTheDisplayUnitAndStoredInMillimetres) {
    const auto control = makeControl({MinMaxParameterControl::Style::Length{}});
    // Sets the unit on the rows directly, whatever the display unit setting is.
    control->minLengthRow()->setUnit(LengthUnit::inches);
    control->maxLengthRow()->setUnit(LengthUnit::inches);
    low = 2.54;
    control->refresh();
    EXPECT_EQ(control->minLengthRow()->control().text(), "0.10 in");
    test::typeInto(control->maxLengthRow()->control().field(), "0.2");
    QTest::keyClick(&control->maxLengthRow()->control().field(), Qt::Key_Return);
    EXPECT_NEAR(high, 5.08, 1e-12);
}

}  // namespace
}  // namespace penloom
