/*
 * Pins how raw 64-bit words become integers, reals, booleans and shuffles, by feeding chosen words
 * through a scripted source. A last test looks at the system source itself, whose words cannot be
 * predicted.
 */
#include "Penloom/patterns/config/SystemRandomSource.h"
#include "tests/support/ScriptedRandomSource.h"

#include <gmock/gmock.h>

#include <climits>

namespace penloom {
namespace {

using test::ScriptedRandomSource;

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

TEST(RandomSourceTest, IntegersReachBothEnds) {
    // The first word is 1 because 0 would be drawn again: with nine values, products whose low
    // half is below 2^64 mod 9 = 7 are rejected, and 1 × 9 = 9 passes.
    ScriptedRandomSource random({1, kAllOnes, kHalf, 12345, kAllOnes});
    EXPECT_EQ(random.integer(2, 10), 2);
    EXPECT_EQ(random.integer(2, 10), 10);
    EXPECT_EQ(random.integer(-4, 4), 0);
    EXPECT_EQ(random.integer(7, 7), 7);
    // This range has 2^32 values, so its size does not fit in an int.
    EXPECT_EQ(random.integer(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomSourceTest, WordsThatWouldBiasAnIntegerAreDrawnAgain) {
    // 2^64 mod 6 is 4: the products 0 and 2^64 + 2 are rejected, 2 × 2^64 + 4 is kept.
    ScriptedRandomSource random({0, 0x2AAAAAAAAAAAAAAB, 0x5555555555555556});
    EXPECT_EQ(random.below(6), 2u);
}

TEST(RandomSourceTest, OnlyAClosedRangeYieldsItsUpperEnd) {
    ScriptedRandomSource closed({kAllOnes, kHalf, 1});
    EXPECT_EQ(closed.real(0.1, 0.3), 0.3);
    EXPECT_EQ(closed.real(10, 20), 15);
    EXPECT_EQ(closed.real(10, 20), 10);

    // The first word rounds up to the limit; of the second, only the low 53 bits count.
    ScriptedRandomSource halfOpen({kAllOnes, kHalf | (std::uint64_t{1} << 51)});
    // Bit 51 is worth 2^51 / 2^53 = 0.25, which gives 2.25. Bit 63 is ignored here, although it
    // alone moves the closed draw above to the middle.
    EXPECT_EQ(halfOpen.realBelow(2, 3), 2.25);
}

TEST(RandomSourceTest, ABooleanIsTrueWhenBitSeventeenIsClear) {
    // The two words are complements, so no bit but 17 can explain both results.
    ScriptedRandomSource random({~std::uint64_t{1 << 17}, 1 << 17});
    EXPECT_TRUE(random.boolean());
    EXPECT_FALSE(random.boolean());
}

TEST(RandomSourceTest, ShufflesFromTheFront) {
    auto random = ScriptedRandomSource::at({1, 0, 1});
    std::vector list{'a', 'b', 'c', 'd'};
    random.shuffle(list);
    // The first draw swaps a with d, the second leaves b in place, and the third swaps c with a.
    // Four elements take three draws.
    EXPECT_THAT(list, testing::ElementsAre('d', 'b', 'a', 'c'));
}

TEST(RandomSourceTest, TheSystemSourceVariesEveryBit) {
    SystemRandomSource random;
    std::uint64_t everSet = 0;
    std::uint64_t everClear = 0;
    for (int i = 0; i < 200; ++i) {
        const std::uint64_t word = random.nextWord();
        everSet |= word;
        everClear |= ~word;
    }
    // A fair bit keeps one value through 200 words with a chance of 2^-199, so a failure means a
    // stuck bit.
    EXPECT_EQ(everSet & everClear, kAllOnes);
}

}  // namespace
}  // namespace penloom
