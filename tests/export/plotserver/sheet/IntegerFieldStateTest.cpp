/*
 * Checks how a number field turns typed text into a value within a range, and when its text gives
 * way to a value changed elsewhere. The tests hold the value themselves, hand it to commit or
 * focusLost to be written, and report outside changes through valueChanged. Focus decides which
 * side wins: the text stands still while the field has it.
 */
#include "Penloom/export/plotserver/sheet/IntegerFieldState.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

constexpr platform::ClosedRange<std::int64_t> kRange{1, 110};

TEST(IntegerFieldStateTest, CommitsClampReadableNumbersAndShowTheValueAgain) {
    const struct {
        const char* typed;
        std::int64_t value;
    } cases[] = {{" 42 ", 42}, {"+7", 7}, {"-5", 1}, {"999", 110}, {"12.5", 30}, {"1e3", 30},
                 {"abc", 30},  {"-", 30}, {"", 30},  {"\t8\t", 8}};
    // A whole number outside 1 to 110 is clamped, so 999 gives 110, while text that is no whole
    // number, such as 12.5, leaves the starting 30.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::int64_t value = 30;
        IntegerFieldState field(kRange, value);
        field.focusGained();
        field.textEdited(c.typed);
        field.commit(value);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(field.text(), std::to_string(c.value));
        EXPECT_FALSE(field.isEdited());
    }
}

TEST(IntegerFieldStateTest, TheTextFollowsTheValueOnlyOutOfFocus) {
    std::int64_t value = 30;
    IntegerFieldState field(kRange, value);
    field.valueChanged(40);
    EXPECT_EQ(field.text(), "40");
    field.focusGained();
    field.valueChanged(50);
    EXPECT_EQ(field.text(), "40");
}

TEST(IntegerFieldStateTest, LosingTheFocusCommitsOnlyATextTypedSinceTheLastCommit) {
    std::int64_t value = 42;
    IntegerFieldState field(kRange, value);
    field.focusGained();
    value = 80;  // the slider moves while the field has the focus
    field.valueChanged(value);
    EXPECT_FALSE(field.focusLost(value));
    EXPECT_EQ(value, 80) << "the stale text must not undo the slider";
    EXPECT_EQ(field.text(), "80");

    field.focusGained();
    field.textEdited("12");
    EXPECT_TRUE(field.focusLost(value));
    EXPECT_EQ(value, 12);

    field.focusGained();
    field.textEdited("20");
    field.commit(value);  // Return
    value = 90;
    field.valueChanged(value);
    // Return has committed 20 and cleared the edited mark, so losing the focus must leave the
    // later 90 alone.
    EXPECT_FALSE(field.focusLost(value));
    EXPECT_EQ(value, 90);
}

}  // namespace
}  // namespace penloom
