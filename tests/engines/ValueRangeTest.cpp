/*
 * Checks that valueRange gives {0, 0} for no values, a range without width for a single one, and
 * skips NaNs after the first value.
 */
#include "Penloom/engines/ValueRange.h"

#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using namespace test;

TEST(ValueRangeTest, SpansTheValuesAndPassesOverLaterNaNs) {
    EXPECT_EQ(valueRange({}), (platform::ClosedRange<double>{0, 0}));
    EXPECT_EQ(valueRange(std::vector{-3.0}), (platform::ClosedRange<double>{-3, -3}));
    EXPECT_EQ(valueRange(std::vector{2.0, kNaN, 7.0, 1.0, kNaN}), (platform::ClosedRange<double>{1, 7}));
}

}  // namespace
}  // namespace penloom
