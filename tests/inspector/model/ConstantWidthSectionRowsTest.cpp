/*
 * Checks the text shown for a side count, which is stored as an index from 0: index 4 gives 2 * 4
 * + 3 = 11.
 */
#include "Penloom/inspector/model/ConstantWidthSectionRows.h"

#include <gtest/gtest.h>

#include <limits>

namespace penloom {
namespace {

TEST(ConstantWidthSectionRowsTest, TheSidesTextIsTwiceTheIndexPlusThreeAndNeverOverflows) {
    EXPECT_EQ(ConstantWidthSectionRows::sidesText(0), "3");
    EXPECT_EQ(ConstantWidthSectionRows::sidesText(4), "11");
    EXPECT_EQ(ConstantWidthSectionRows::sidesText(5), "13");
    // Doubling either limit would overflow a signed 64-bit integer, so the index itself is the
    // expected text.
    EXPECT_EQ(ConstantWidthSectionRows::sidesText(std::numeric_limits<std::int64_t>::max()),
              std::to_string(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(ConstantWidthSectionRows::sidesText(std::numeric_limits<std::int64_t>::min()),
              std::to_string(std::numeric_limits<std::int64_t>::min()));
}

}  // namespace
}  // namespace penloom
