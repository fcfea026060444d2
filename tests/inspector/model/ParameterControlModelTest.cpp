/*
 * Follows a number between a text field or slider and its value. Typed text is parsed into an
 * optional number, which typedValue then limits to the range and rounds; sliderValue rounds only,
 * and displayText goes the other way, from value to text. FieldEntry sits in front of this and
 * decides whether a field's text is to be read at all and whether the edit ends.
 */
#include "Penloom/inspector/model/ParameterControlModel.h"

#include "Penloom/inspector/model/FieldEntry.h"
#include "Penloom/inspector/model/TypedNumber.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(ParameterControlModelTest, TypedTextIsCleanedThenMustBeOneNumber) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // A comma counts as the decimal point, and letters and spaces are dropped before parsing, so
    // "1e3" is read as 13 and not as 1000. Minus signs and points are kept, which is why "1-2" and
    // "1.2.3" fail instead of becoming 12 and 1.23.
    const Case cases[] = {
        {"1,5", 1.5},   {"12.5 mm", 12.5}, {"1e3", 13},      {"3 in", 3},          {"-3", -3},
        {"-0", 0},      {".5", 0.5},       {"5.", 5},        {"", std::nullopt},   {"-", std::nullopt},
        {".", std::nullopt}, {"--3", std::nullopt}, {"3-", std::nullopt}, {"1.2.3", std::nullopt},
        {"1-2", std::nullopt}, {"abc", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseTypedNumber(c.text), c.number);
    }
}

TEST(ParameterControlModelTest, TypedNumbersAreClampedThenRoundedAndWholeNumbersTheOtherWayRound) {
    const ParameterControlModel oneDigit{.range = {0, 10}, .format = {1}};
    // 7.25 is exact in binary, so this is a true tie: halves round away from zero, here to 7.3 and
    // below to -7.3 for the negative value.
    EXPECT_EQ(oneDigit.typedValue("7.25"), 7.3);
    EXPECT_EQ(oneDigit.typedValue("15"), 10);
    EXPECT_EQ(oneDigit.typedValue("-0"), 0);
    EXPECT_EQ(oneDigit.typedValue("nothing"), std::nullopt);
    const ParameterControlModel symmetric{.range = {-10, 10}, .format = {1}};
    EXPECT_EQ(symmetric.typedValue("-7.25"), -7.3);

    const ParameterControlModel whole{.range = {-5, 5}, .format = {0}, .isInteger = true};
    EXPECT_EQ(whole.typedValue("2.5"), 3);
    EXPECT_EQ(whole.typedValue("-2.5"), -3);
    const ParameterControlModel narrow{.range = {1, 5}, .format = {0}, .isInteger = true};
    // A whole number is rounded first and limited second: 7.6 becomes 8, then 5.
    EXPECT_EQ(narrow.typedValue("7.6"), 5);
}

TEST(ParameterControlModelTest, SliderPositionsAreRoundedButNotClamped) {
    const ParameterControlModel whole{.range = {0, 10}, .isInteger = true};
    EXPECT_EQ(whole.sliderValue(2.4), 2);
    EXPECT_EQ(whole.sliderValue(7.5), 8);
    const ParameterControlModel oneDigit{.range = {0.04, 1}, .format = {1}};
    // The result 0.0 lies below the range's minimum of 0.04, because rounding to one digit is not
    // followed by a clamp.
    EXPECT_EQ(oneDigit.sliderValue(0.04), 0.0);
    EXPECT_EQ(oneDigit.sliderValue(0.46), 0.5);
}

TEST(ParameterControlModelTest, DisplayTextHasTheFormatsDigitsAndUnit) {
    EXPECT_EQ((ParameterControlModel{.format = {1, " mm"}}.displayText(12.34)), "12.3 mm");
    EXPECT_EQ((ParameterControlModel{.format = {2}}.displayText(1.5)), "1.50");
    EXPECT_EQ((ParameterControlModel{.isInteger = true}.displayText(-2.5)), "-3");
    EXPECT_EQ((ParameterControlModel{.isInteger = true}.displayText(1e300)), "∞");
}

TEST(ParameterControlModelTest, KeepsNonZeroStopsARoundingFromMakingZero) {
    const ParameterControlModel length{.range = {0, 10}, .format = {2}, .keepsNonZero = true};
    // Two digits would turn 0.001 into 0.00, so the value stays unrounded. A typed 0 is still
    // accepted as zero, and 0.126 rounds as usual because 0.13 is not zero.
    EXPECT_EQ(length.typedValue("0.001"), 0.001);
    EXPECT_EQ(length.sliderValue(0.004), 0.004);
    EXPECT_EQ(length.typedValue("0"), 0);
    EXPECT_EQ(length.typedValue("0.126"), 0.13);
}

TEST(ParameterControlModelTest, FieldEntryReadsOnlyEditedTextAndEndsAnEditOncePerChange) {
    FieldEntry entry;
    entry.textShown("5.0");
    // Tabbing through a field reads nothing and ends nothing.
    EXPECT_EQ(entry.commit(FieldEntry::Trigger::focusLoss), (FieldEntry::Commit{false, false}));
    // Return then leaving the field: one commit.
    entry.textEdited("7");
    // The first flag says that the text is to be read, the second that the edit ends. The commit
    // also uses up the edited state, so the focus loss that follows finds nothing to do.
    EXPECT_EQ(entry.commit(FieldEntry::Trigger::submit), (FieldEntry::Commit{true, true}));
    EXPECT_EQ(entry.commit(FieldEntry::Trigger::focusLoss), (FieldEntry::Commit{false, false}));
    // Return on unchanged text ends the edit without reading the shown, rounded text back.
    EXPECT_EQ(entry.commit(FieldEntry::Trigger::submit), (FieldEntry::Commit{false, true}));
    // Text replaced from the value is no longer the user's.
    entry.textEdited("7");
    entry.textShown("7.0");
    EXPECT_FALSE(entry.isEdited());
    entry.textEdited("7.05");
    EXPECT_EQ(entry.commit(FieldEntry::Trigger::focusLoss), (FieldEntry::Commit{true, true}));
}

TEST(ParameterControlModelTest, FieldEntryTextEditedBackToWhatWasShownIsUnchanged) {
    FieldEntry entry;
    entry.textShown("5.0");
    entry.textEdited("5.07");
    EXPECT_TRUE(entry.isEdited());
    // Edited means different from the text last shown, not touched since then, so typing the shown
    // text again clears the state.
    entry.textEdited("5.0");  // the field's own undo
    EXPECT_FALSE(entry.isEdited());
    EXPECT_EQ(entry.commit(FieldEntry::Trigger::focusLoss), (FieldEntry::Commit{false, false}));
    entry.textEdited("");
    EXPECT_TRUE(entry.isEdited());
}

}  // namespace
}  // namespace penloom
