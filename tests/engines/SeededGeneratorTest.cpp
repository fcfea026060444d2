/*
 * Pins the draws of SeededGenerator to the bit. The tests start from a known state, compare what
 * is drawn with constants and, where the number of steps matters, compare the state as well, since
 * an extra or missing step would shift every later value. Ranges are tried with ordinary bounds,
 * at the largest state a step can reach, and with bounds that leave nothing to draw.
 */
#include "Penloom/engines/SeededGenerator.h"

#include "tests/support/PathHelpers.h"

#include <algorithm>

namespace penloom {
namespace {

using namespace test;
using testing::ElementsAre;

// The expected values were worked out separately with arbitrary-precision integers. Saved drawings depend on them.

constexpr std::uint64_t kStateAfterZero = 1442695040888963407;
/// The state that one step takes to 2^64 - 1.
constexpr std::uint64_t kStateBeforeAllOnes = 0xD8FDC62EEEB52770;

// Calls `draw` from front to back, so the values stand in the order of the steps. The callers
// capture their generator by reference; with a captured copy, the generator itself would not move
// on.
auto draws(std::size_t count, auto draw) {
    std::vector<decltype(draw())> values(count);
    std::generate(values.begin(), values.end(), draw);
    return values;
}

TEST(SeededGeneratorTest, StepsFromTheSeedsBitPattern) {
    const struct {
        // A negative seed counts by its two's complement bits: -1 starts at 2^64 - 1.
        std::int64_t seed;
        std::vector<std::uint64_t> states;
    } cases[] = {
        {0, {0x14057B7EF767814F, 0x1A08EE1184BA6D32, 0x9AF678222E728119}},
        {42, {0x91778AED87EE5EB1, 0x39B7F8A5C64CF56C, 0x69AFC5A5E88B394B}},
        {-1, {0xBBB38751AAD20222, 0xB1A9556F832ABF49, 0x8FF20EAB3C4D5824}},
    };
    for (const auto& c : cases) {
        SeededGenerator generator(c.seed);
        EXPECT_EQ(draws(3, [&] { return generator.next(); }), c.states) << c.seed;
    }
}

TEST(SeededGeneratorTest, IntegersComeFromTheHighBits) {
    SeededGenerator generator(42);
    // The first state from 42, 0x91778AED87EE5EB1, is 0.568 of 2^64, which gives 56 of 100.
    EXPECT_THAT(draws(6, [&] { return generator.nextInt(100); }), ElementsAre(56, 22, 41, 63, 68, 2));
    generator = SeededGenerator(42);
    // The upper bound is left out: 0.568 of the ten values from -5 to 4 is the one at index 5,
    // which is 0.
    EXPECT_THAT(draws(6, [&] { return generator.nextInt(-5, 5); }), ElementsAre(0, -3, -1, 1, 1, -5));

    // A bound of 1 leaves no choice but still takes its step.
    for (const int bound : {1, 10}) {
        generator = SeededGenerator(0);
        EXPECT_EQ(generator.nextInt(bound), 0);
        EXPECT_EQ(generator.state(), kStateAfterZero);
    }

    using Limits = std::numeric_limits<std::int64_t>;
    // The range holds 2^64 - 1 values, and the largest state picks the last of them, one below the
    // excluded maximum.
    EXPECT_EQ(SeededGenerator(kStateBeforeAllOnes).nextInt(Limits::min(), Limits::max()), Limits::max() - 1);
}

TEST(SeededGeneratorTest, BiasedIntegersAreDrawnAgain) {
    // This bound rejects nearly every second step: the four values take nine.
    SeededGenerator generator(42);
    // The first two states from 42 are rejected. The third, 0x69AFC5A5E88B394B, is kept and gives
    // half of itself, rounded down.
    EXPECT_THAT(draws(4, [&] { return generator.nextInt((std::uint64_t{1} << 63) + 1); }),
                ElementsAre(3807761405634256037u, 5814395744978330687u, 200707984759032023u, 4371517211767006268u));
    EXPECT_EQ(generator.state(), 0x79557F7C51C1C879u);
}

TEST(SeededGeneratorTest, DoublesAreBitExact) {
    SeededGenerator generator(0);
    // These are the low 53 bits of the state 0x14057B7EF767814F over 2^53; its high bits would
    // give 0.078.
    EXPECT_EQ(generator.nextDouble(), 0.17132519074588426);
    EXPECT_EQ(generator.state(), kStateAfterZero);

    generator = SeededGenerator(42);
    EXPECT_THAT(draws(3, [&] { return generator.nextDouble(-3, 7.5); }),
                ElementsAre(4.724944150591064, 4.865576092445307, 2.175208109822778));
    generator = SeededGenerator(42);
    // The closed range goes by the high bits: 0.56823 * 10.5 - 3 = 2.9664, where nextDouble makes
    // 4.7249 of the same state.
    EXPECT_THAT(draws(3, [&] { return generator.nextDoubleInClosed(-3, 7.5); }),
                ElementsAre(2.966418429761031, -0.6326339960486114, 1.334802347709874));
}

TEST(SeededGeneratorTest, OnlyTheClosedRangeReachesItsUpperEnd) {
    // The end must be returned as it is: -0.7 + (0.1 + 0.7) comes out as a multiple of 2^-53,
    // which 0.1 is not.
    EXPECT_EQ(SeededGenerator(kStateBeforeAllOnes).nextDoubleInClosed(-0.7, 0.1), 0.1);

    // 1 + (1 - 2^-53) rounds to 2, so the value is that of the next step.
    EXPECT_EQ(SeededGenerator(kStateBeforeAllOnes).nextDouble(1, 2), SeededGenerator(-1).nextDouble(1, 2));

    SeededGenerator generator(0);
    // Equal ends are a valid closed range, so the draw takes a step although its value is known.
    EXPECT_EQ(generator.nextDoubleInClosed(3, 3), 3);
    EXPECT_EQ(generator.state(), kStateAfterZero);
}

TEST(SeededGeneratorTest, CoinsAndShufflesAreBitExact) {
    SeededGenerator generator(42);
    EXPECT_THAT(draws(10, [&] { return generator.nextBool(); }),
                ElementsAre(false, true, false, false, false, false, false, false, true, true));

    generator = SeededGenerator(42);
    std::vector<int> values{0, 1, 2, 3, 4, 5, 6, 7};
    // Each place from the front swaps with itself or a later one: 0.568 of 8 is 4, so 4 comes
    // first, then 0.225 of the remaining 7 is 1, which brings 2 forward.
    generator.shuffle(values);
    EXPECT_THAT(values, ElementsAre(4, 2, 0, 6, 3, 5, 1, 7));
    EXPECT_EQ(generator.state(), 0x05921DB28E4B11AFu);
}

TEST(SeededGeneratorTest, DegenerateDrawsTakeNoStep) {
    SeededGenerator generator(42);
    EXPECT_EQ(generator.nextInt(0), 0);
    EXPECT_EQ(generator.nextInt(5, 2), 5);
    for (const double upper : {2.0, 1.0, kInfinity, kNaN})
        EXPECT_EQ(generator.nextDouble(2, upper), 2) << upper;
    // An upper end of 2 is not among these, because equal ends take a step in a closed range.
    for (const double upper : {1.0, kInfinity, kNaN})
        EXPECT_EQ(generator.nextDoubleInClosed(2, upper), 2) << upper;
    for (std::vector<int> values : {std::vector<int>{}, {1}})
        generator.shuffle(values);
    EXPECT_EQ(generator.state(), 42u);
}

}  // namespace
}  // namespace penloom
