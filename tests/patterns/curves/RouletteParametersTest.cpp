/*
 * Checks the arithmetic that decides when a roulette curve closes. rationalApproximation turns a
 * ratio into a fraction, whose denominator is the number of revolutions; the detail lists offer
 * such fractions by lobe count, and RouletteParameters turns a choice or two radii into
 * revolutions and steps.
 */
#include "Penloom/patterns/curves/RationalApproximation.h"
#include "Penloom/patterns/curves/RouletteParameters.h"
#include "tests/support/PathHelpers.h"

#include <climits>
#include <numbers>

namespace penloom {
namespace {

using Entry = RouletteDetailEntry;

TEST(RationalApproximationTest, ApproximatesRatiosByFractionsInLowestTerms) {
    // The denominator may not exceed 200, so π stops at 355/113, and 0.004, which is 1/250, drops
    // to 0/1. Zero, negative and NaN values give 1/1, and infinity is capped at a billion.
    const std::pair<double, Fraction> cases[] = {
        {3.5, {7, 2}},
        {7.0 / 3, {7, 3}},
        {3.333, {10, 3}},
        {std::numbers::pi, {355, 113}},
        {2, {2, 1}},
        {50.01, {5001, 100}},
        {0.004, {0, 1}},
        {0, {1, 1}},
        {-2.5, {1, 1}},
        {test::kNaN, {1, 1}},
        {test::kInfinity, {1'000'000'000, 1}},
    };
    for (const auto& [value, fraction] : cases)
        EXPECT_EQ(rationalApproximation(value, 200), fraction) << value;
}

TEST(RouletteParametersTest, DetailListsHoldTheSoonestClosingRatioForEachLobeCount) {
    const auto entries = rouletteDetailEntries(2);
    // An entry is a base plus a fraction, then the sum: 2 + 3/4 = 11/4 is {3, 4, 11, 4}. Eleven
    // lobes could also come from 11/5, but 11/4 closes after four revolutions instead of five.
    const std::vector<Entry> start = {{0, 1, 2, 1}, {1, 2, 5, 2}, {1, 3, 7, 3},
                                      {2, 3, 8, 3}, {1, 4, 9, 4}, {3, 4, 11, 4}};
    EXPECT_EQ(std::vector(entries.begin(), entries.begin() + 6), start);
    EXPECT_EQ(entries.back(), (Entry{26, 37, 100, 37}));

    // A larger base leaves fewer ratios. From 50 on just the base itself remains, as the next lobe
    // count would be 2 * 50 + 1 = 101.
    const std::pair<int, std::size_t> sizes[] = {{2, 95}, {3, 88}, {5, 69}, {10, 28}, {20, 6}, {50, 1}, {INT_MAX, 1}};
    for (const auto& [base, size] : sizes)
        EXPECT_EQ(rouletteDetailEntries(base).size(), size) << base;
}

TEST(RouletteParametersTest, AnIndexOutsideTheListSelectsItsNearestEnd) {
    EXPECT_EQ((RouletteParameters{.base = 20, .detailIndex = 87}.selectedEntry()), (Entry{3, 4, 83, 4}));
    EXPECT_EQ((RouletteParameters{.base = 20, .detailIndex = -3}.selectedEntry()), (Entry{0, 1, 20, 1}));
}

TEST(RouletteParametersTest, FormulaRevolutionsCloseTheRatioOfTheRadii) {
    const auto revolutions = [](double fixed, double rolling) {
        const RouletteParameters circles{
            .completeness = 0.5, .formulaFixedRadius = fixed, .formulaRollingRadius = rolling};
        return circles.effectiveRevolutions(ParameterMode::formula);
    };
    // 220/70 is 22/7, which closes after 7 revolutions, and half of that is 3.5. A rolling radius
    // of 0 counts as one revolution.
    EXPECT_EQ(revolutions(220, 70), 3.5);
    EXPECT_EQ(revolutions(100, 100), 0.5);
    EXPECT_EQ(revolutions(220, 0), 0.5);
}

TEST(RouletteParametersTest, LongerCurvesGetFewerStepsPerRevolution) {
    // The limits 500 and 2000 still belong to the finer setting; the step count drops just above
    // them.
    for (const auto& [revolutions, steps] : {std::pair{500.0, 500}, {500.5, 200}, {2000, 200}, {2000.5, 100}})
        EXPECT_EQ(RouletteParameters::stepsPerRevolution(revolutions), steps) << revolutions;
}

}  // namespace
}  // namespace penloom
