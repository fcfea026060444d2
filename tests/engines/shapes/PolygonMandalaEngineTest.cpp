/*
 * Draws polygon mandalas in a 200 × 100 area and compares their subpaths with polygons worked out
 * here from the formula. The tests start from mandalaEngine, whose steps and offset are all zero,
 * and set just the fields they are about. Others push counts, radii or the area out of range,
 * where the engine bounds the count, skips polygons or returns an empty path.
 */
#include "Penloom/engines/shapes/PolygonMandalaEngine.h"
#include "tests/support/PatternHelpers.h"

#include <numbers>

namespace penloom {
namespace {

using platform::Point;
using std::numbers::pi;

constexpr platform::Rect kMandalaArea{0, 0, 200, 100};  // scale = 50 / extent, centre (100, 50)

PolygonMandalaEngine mandalaEngine(int mainCount, int subCount, int sides) {
    PolygonMandalaEngine result;
    result.mainCount = mainCount;
    result.subCount = subCount;
    result.polygonSides = sides;
    result.polygonRadius = 2;
    result.mainRadius = 3;
    result.subAngleStepDegrees = 0;
    result.subRotStepDegrees = 0;
    result.subRadiusStep = 0;
    result.polygonRadiusStep = 0;
    result.rotationOffsetDegrees = 0;
    return result;
}

/// The polygon of the formula: centre distance `cr` in direction `d`, radius `pr`, turned by `rho`.
test::Points polygon(double scale, double cr, double d, double pr, double rho, int sides) {
    test::Points points;
    const Point c{100 + scale * cr * std::cos(d), 50 + scale * cr * std::sin(d)};
    // One point more than there are sides: the last repeats the first, up to rounding, and closes
    // the outline.
    for (int v = 0; v <= sides; ++v) {
        const double a = rho + 2 * pi * v / sides;
        points.push_back({c.x + scale * pr * std::cos(a), c.y + scale * pr * std::sin(a)});
    }
    return points;
}

TEST(PolygonMandalaEngineTest, PolygonsFollowTheirSpokesStepByStep) {
    PolygonMandalaEngine mandala = mandalaEngine(3, 2, 4);
    mandala.subAngleStepDegrees = 30;
    mandala.subRotStepDegrees = 45;
    mandala.subRadiusStep = 1;
    mandala.polygonRadiusStep = -0.5;
    mandala.rotationOffsetDegrees = 10;
    // extent = max(|3| + |2|, |4| + |1.5|) = 5.5
    const double scale = 50 / 5.5;
    std::vector<test::Points> expected;
    // For i = 1, j = 1 the centre lies 4 out at 120° + 30° = 150°, and the polygon of radius 1.5
    // is turned by 10° + 120° + 45° = 175°. The offset turns the polygons, not their spokes.
    for (int i = 0; i < 3; ++i) {
        const double spoke = 2 * pi * i / 3;
        for (int j = 0; j < 2; ++j)
            expected.push_back(polygon(scale, 3 + j, spoke + j * pi / 6, 2 - 0.5 * j,
                                       10 * pi / 180 + spoke + j * pi / 4, 4));
    }
    EXPECT_THAT(test::subpathVertices(test::draw(mandala, kMandalaArea)), test::polylinesNear(expected, 1e-9));
}

TEST(PolygonMandalaEngineTest, CountsBelowTheirFloorsDrawOneTriangle) {
    // The floors are one spoke, one polygon and three sides. The extent is 3 + 2 = 5, hence the
    // scale of 10.
    const auto subpaths = test::subpathVertices(test::draw(mandalaEngine(0, 0, 2), kMandalaArea));
    EXPECT_THAT(subpaths, test::polylinesNear({polygon(10, 3, 0, 2, 0, 3)}));
}

TEST(PolygonMandalaEngineTest, PolygonsShrunkToNothingAreSkipped) {
    PolygonMandalaEngine mandala = mandalaEngine(1, 5, 3);
    mandala.polygonRadiusStep = -1;  // radii 2, 1, 0, -1, -2
    // Radii 2 and 1 are drawn; a negative radius is not drawn by its absolute value.
    EXPECT_EQ(test::subpathVertices(test::draw(mandala, kMandalaArea)).size(), 2u);
}

TEST(PolygonMandalaEngineTest, CountsFromADocumentAreBounded) {
    const std::tuple<int, int, int, std::size_t> cases[] = {
        {1'000'000, 1, 3, PolygonMandalaEngine::kMaxMainCount},
        {1, 1'000'000, 3, PolygonMandalaEngine::kMaxSubCount},
        {1, 1, 1'000'000, 1},
    };
    // With all steps zero the polygons of a spoke coincide, yet each must appear as a subpath of
    // its own.
    for (const auto& [mainCount, subCount, sides, polygons] : cases) {
        const auto subpaths =
            test::subpathVertices(test::draw(mandalaEngine(mainCount, subCount, sides), kMandalaArea));
        // Stops the test on a wrong count, before front() could be called on an empty list.
        ASSERT_EQ(subpaths.size(), polygons) << mainCount << " " << subCount;
        EXPECT_LE(subpaths.front().size(), std::size_t{PolygonMandalaEngine::kMaxPolygonSides} + 1);
    }
}

TEST(PolygonMandalaEngineTest, DegenerateOrCancelledMandalasDrawNothing) {
    PolygonMandalaEngine zero = mandalaEngine(4, 4, 4);
    zero.polygonRadius = 0;
    zero.mainRadius = 0;
    PolygonMandalaEngine huge = mandalaEngine(4, 4, 4);
    // The sum of the two radii overflows to infinity, so no finite scale above zero fits the
    // figure.
    huge.mainRadius = 1e308;
    huge.polygonRadius = 1e308;
    PolygonMandalaEngine notANumber = mandalaEngine(4, 4, 4);
    notANumber.subRadiusStep = test::kNaN;
    for (const PolygonMandalaEngine& mandala : {zero, huge, notANumber})
        EXPECT_TRUE(test::draw(mandala, kMandalaArea).isEmpty());
    EXPECT_TRUE(test::draw(mandalaEngine(4, 4, 4), {}).isEmpty());
    EXPECT_TRUE(mandalaEngine(4, 4, 4).generatePath(kMandalaArea, test::cancelledToken()).isEmpty());
}

}  // namespace
}  // namespace penloom
