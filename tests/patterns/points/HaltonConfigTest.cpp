/*
 * Checks where the Halton scatter puts its elements, how it sizes and turns them, and which inputs
 * leave it empty. The drawing test compares against hand-placed points, while the others look at
 * prime bases, randomising and saving.
 */
#include "Penloom/patterns/points/HaltonConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

namespace penloom {
namespace {

using platform::Point;

TEST(HaltonConfigTest, ElementsFaceOutwardsFromTheirPointsAndFollowTheSizeRamp) {
    constexpr platform::Rect kArea{0, 0, 200, 900};
    // These are the first three Halton points in bases 2 and 3, (1/2, 1/3), (1/4, 2/3) and (3/4,
    // 1/9), scaled to 200 by 900.
    const Point centers[] = {{100, 300}, {50, 600}, {150, 100}};
    // A positive scale shrinks the early elements and a negative one the late ones, by 80 % at
    // full strength: 1 starts at 2 of 10, and -0.5 ends at 6.
    const std::pair<double, std::array<double, 3>> ramps[] = {{0, {10, 10, 10}}, {1, {2, 6, 10}}, {-0.5, {10, 8, 6}}};
    HaltonConfig config;
    config.count = 3;
    config.element = ElementShape::line;
    config.elementSize = 10;
    for (const auto& [sizeScale, radii] : ramps) {
        config.sizeScale = sizeScale;
        std::vector<test::Points> expected;
        for (std::size_t i = 0; i < radii.size(); ++i) {
            const Point outward = centers[i] - kArea.center();
            // The size is a half length, so a line of 10 spans 20 points. None of the centres is
            // the middle of the area, where there would be no direction.
            const Point half = outward / length(outward) * radii[i];
            expected.push_back({centers[i] - half, centers[i] + half});
        }
        EXPECT_THAT(test::subpathVertices(test::draw(config, kArea)), test::polylinesNear(expected)) << sizeScale;
    }
}

TEST(HaltonConfigTest, DegenerateOversizedOrCancelledScattersDrawNothing) {
    HaltonConfig config;
    EXPECT_TRUE(config.makeEngine()->generatePath(test::kA4Drawable, test::cancelledToken()).isEmpty());
    EXPECT_TRUE(test::draw(config, {}).isEmpty());
    // A count above the limit draws nothing; it is not cut down to the limit.
    for (const int count : {0, -1, kMaxElementCount + 1}) {
        config.count = count;
        EXPECT_TRUE(test::draw(config).isEmpty()) << count;
    }
}

TEST(HaltonConfigTest, TheNearestPrimeBaseIsTheSmallerOnATie) {
    // 4 lies between 3 and 5, and 26 between 23 and 29, each at equal distance. For INT64_MIN a
    // plain subtraction of a prime would overflow.
    const std::pair<std::int64_t, int> cases[] = {{INT64_MIN, 2}, {1, 2},   {4, 3},   {9, 7},
                                                  {10, 11},       {26, 23}, {27, 29}, {INT64_MAX, 29}};
    for (const auto& [value, prime] : cases)
        EXPECT_EQ(HaltonConfig::nearestPrimeBase(value), prime) << value;
}

TEST(HaltonConfigTest, RandomisingNeverPicksOneBaseTwice) {
    HaltonConfig config;
    // With every draw at its top end both bases would be 29, and equal bases would put all points
    // on a diagonal. The second becomes 2 instead.
    auto random = test::ScriptedRandomSource::at({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    config.randomize(random);
    EXPECT_EQ(config.toJson(),
              test::jsonWith(HaltonConfig{}, {{"count", 1000}, {"baseX", 29}, {"baseY", 2}, {"elementSize", 4}}));
}

TEST(HaltonConfigTest, IsSavedRoundedWithItsBasesAsTheyAre) {
    HaltonConfig config;
    // 4 is not prime, yet saving keeps it and does not replace it with 3.
    config.baseX = 4;
    config.elementSize = 1.25;
    config.sizeScale = -0.125;
    EXPECT_EQ(test::reloaded(config).toJson(), platform::JsonValue::parse(R"({
        "count": 500, "baseX": 4, "baseY": 3, "element": "circle", "elementSize": 1.3, "sizeScale": -0.13})"));
}

}  // namespace
}  // namespace penloom
