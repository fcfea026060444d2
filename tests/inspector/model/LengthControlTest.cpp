/*
 * Checks the way from stored millimetres to the shown unit and back. A LengthControl turns
 * millimetres into its unit with shown, limits and rounds slider or typed input in that unit
 * through control(), and returns to millimetres with stored. MarginFieldModel takes typed text
 * straight to millimetres and does its stepping there.
 */
#include "Penloom/inspector/model/LengthControl.h"

#include "Penloom/inspector/model/MarginFieldModel.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(LengthControlTest, ShowsInTheDisplayUnitAndStoresMillimetres) {
    const LengthControl inches({0, 300}, LengthUnit::inches);
    EXPECT_EQ(inches.control().displayText(inches.shown(25.4)), "1.00 in");
    // The slider value is rounded in inches first: 0.493 becomes 0.49, and 0.49 × 25.4 is 12.446
    // mm.
    EXPECT_NEAR(inches.stored(inches.control().sliderValue(0.493)), 12.446, 1e-9);
    const auto typed = inches.control().typedValue("20");
    ASSERT_TRUE(typed);
    // The limit of 300 mm is about 11.811 in. It is rounded down to 11.81, so the stored 299.974
    // mm stays within the range.
    EXPECT_NEAR(*typed, 11.81, 1e-12);
    EXPECT_NEAR(inches.stored(*typed), 299.974, 1e-9);

    const LengthControl centimetres({0, 300}, LengthUnit::centimeters);
    EXPECT_EQ(centimetres.control().displayText(centimetres.shown(123.4)), "12.34 cm");
    const LengthControl millimetres({0, 300}, LengthUnit::millimeters);
    EXPECT_EQ(millimetres.control().displayText(12.34), "12.3 mm");
}

TEST(LengthControlTest, TypedLengthsAreStoredWithoutConversionNoise) {
    struct Case {
        LengthUnit unit;
        const char* typed;
        double storedMM;
    };
    // The comparison below is exact on purpose. In doubles 0.07 × 10 gives 0.7000000000000001, so
    // a plain multiplication would not equal the 0.7 expected here.
    for (const Case& c : {Case{LengthUnit::centimeters, "0.07", 0.7}, Case{LengthUnit::centimeters, "0.29", 2.9},
                          Case{LengthUnit::inches, "0.01", 0.254}, Case{LengthUnit::inches, "0.07", 1.778},
                          Case{LengthUnit::millimeters, "0.3", 0.3}}) {
        const LengthControl model({0, 300}, c.unit);
        const auto typed = model.control().typedValue(c.typed);
        ASSERT_TRUE(typed);
        EXPECT_EQ(model.stored(*typed), c.storedMM) << c.typed << " " << platform::caseName(c.unit);
    }
}

TEST(LengthControlTest, ASmallLengthIsNeverRoundedToZeroInAnyUnit) {
    for (const LengthUnit unit : {LengthUnit::millimeters, LengthUnit::centimeters, LengthUnit::inches}) {
        SCOPED_TRACE(platform::caseName(unit));
        const LengthControl model({0, 300}, unit);
        // 0.02 mm shows as 0.0 mm, 0.00 cm and 0.00 in; dragging or typing it keeps it above zero.
        const double shown = model.shown(0.02);
        EXPECT_GT(model.stored(model.control().sliderValue(shown)), 0);
        // In inches 0.02 mm is about 0.000787, which the six decimals of std::to_string still
        // carry. Rounding to two decimals would make it 0, and only a typed "0" may do that.
        const auto typed = model.control().typedValue(std::to_string(shown));
        ASSERT_TRUE(typed);
        EXPECT_GT(model.stored(*typed), 0);
        EXPECT_EQ(model.control().typedValue("0"), 0);
    }
}

TEST(LengthControlTest, MarginFieldHasNoUpperLimitAndStepsByOneShownDigit) {
    const MarginFieldModel millimetres{LengthUnit::millimeters};
    EXPECT_EQ(millimetres.typedValue("-5"), 0);
    EXPECT_EQ(millimetres.typedValue("250"), 250);
    EXPECT_EQ(millimetres.typedValue("letters"), std::nullopt);
    EXPECT_EQ(millimetres.text(12.34), "12.3 mm");

    const MarginFieldModel inches{LengthUnit::inches};
    EXPECT_EQ(inches.typedValue("1"), 25.4);
    EXPECT_EQ(inches.text(25.4), "1.00 in");
    // A step is a tenth of an inch, 2.54 mm. Stepping stops at 0 and at 100, so 99 goes to 100 and
    // not 101.54, although a typed 250 is accepted above.
    EXPECT_NEAR(inches.stepped(10, 1), 12.54, 1e-12);
    EXPECT_EQ(inches.stepped(1, -1), 0);
    EXPECT_EQ(inches.stepped(99, 1), 100);
    EXPECT_EQ((MarginFieldModel{LengthUnit::centimeters}.stepMM()), 1);
}

}  // namespace
}  // namespace penloom
