#include "Penloom/inspector/model/MinMaxControl.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(MinMaxControlTest, EachRowsRangeEndsAtTheOtherValue) {
    const MinMaxControl pair{{0, 10}};
    EXPECT_EQ(pair.minRange(8), (platform::ClosedRange<double>{0, 8}));
    EXPECT_EQ(pair.maxRange(2), (platform::ClosedRange<double>{2, 10}));
    // Typing 9 into the minimum row is clamped by its range to 8, and the write holds it there too.
    EXPECT_EQ(pair.writtenMin(pair.minRange(8).clamp(9), 8), 8);
    EXPECT_EQ(pair.writtenMin(9, 8), 8);
    EXPECT_EQ(pair.writtenMax(1, 2), 2);
    EXPECT_EQ(pair.writtenMax(12, 2), 10);
    EXPECT_EQ(pair.writtenMin(-1, 8), 0);
}

TEST(MinMaxControlTest, CrossedOrOutOfBoundsValuesAreShownClampedAndWrittenOrdered) {
    const MinMaxControl pair{{0, 10}};
    // Stored minimum 8 above maximum 5.
    EXPECT_EQ(pair.shownMin(8, 5), 5);
    EXPECT_EQ(pair.minRange(5), (platform::ClosedRange<double>{0, 5}));
    EXPECT_EQ(pair.shownMax(8, 5), 8);
    EXPECT_EQ(pair.maxRange(8), (platform::ClosedRange<double>{8, 10}));
    EXPECT_LE(pair.writtenMin(7, 5), 5);
    EXPECT_GE(pair.writtenMax(6, 8), 8);
    // A stored −3 is shown as 0.
    EXPECT_EQ(pair.shownMin(-3, 5), 0);
    // Bounds that both values lie beyond.
    EXPECT_EQ(pair.minRange(20), (platform::ClosedRange<double>{0, 10}));
    EXPECT_EQ(pair.maxRange(-5), (platform::ClosedRange<double>{0, 10}));
}

}  // namespace
}  // namespace penloom
