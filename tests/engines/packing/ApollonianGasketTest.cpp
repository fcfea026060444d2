/*
 * Checks the Apollonian mode of GeometricPackingEngine, which fills a circle with ever smaller
 * tangent circles. `gasket` sets up an engine, and `circlesOf` turns the drawn path back into
 * centres and radii, so the tests can reason about circles rather than curves. The outer circle is
 * drawn first, and the tests rely on it being at index 0. They compare the first generation with
 * exact values, bound the deeper ones, and check the rank filter and the limits on depth.
 */
#include "Penloom/engines/packing/GeometricPackingEngine.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"

#include <climits>
#include <cmath>

namespace penloom {
namespace {

using platform::Point;

// The radius is half the shorter side, so the width of 300 leaves 50 free on the left and right.
constexpr platform::Rect kGasketArea{0, 0, 300, 200};  // R = 100 about (150, 100)

struct DrawnCircle {
    Point center;
    double radius;
};

/// The circles of a path of full circles, from the bounds of each subpath's points.
std::vector<DrawnCircle> circlesOf(const platform::Path& path) {
    std::vector<DrawnCircle> circles;
    for (const auto& points : test::subpathVertices(path)) {
        // Starting from the infinities lets the first point set all four bounds. The result is the
        // true circle only if the subpath's points include its leftmost, rightmost, top and bottom
        // ones.
        double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
        for (const Point point : points) {
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
        // The radius comes from the width alone; the height only helps to place the centre.
        circles.push_back({{(minX + maxX) / 2, (minY + maxY) / 2}, (maxX - minX) / 2});
    }
    return circles;
}

// `minRatio` is relative to the outer radius: the default 0.001 stands for a radius of 0.1 in
// `kGasketArea`.
GeometricPackingEngine gasket(ApollonianStart start, int depth, double minRatio = 0.001) {
    GeometricPackingEngine engine;
    engine.type = GeometricPackingType::apollonian;
    engine.apollonianStart = start;
    engine.apollonianDepth = depth;
    engine.apollonianMinRadiusRatio = minRatio;
    return engine;
}

TEST(ApollonianGasketTest, TheFirstGenerationFillsTheGapsOfTheStartingCircles) {
    struct Expected {
        Point center;
        double radius;
    };
    // Outer circle, the three starting circles, then the circles opposite each of them, by Descartes' theorem.
    // With curvatures −1, 2, 2, 3 (over R) the opposites have 15, 6, 6 and 3; their centres are
    // (2·Σ kᵢzᵢ − k_w·z_w) / k over the three others, worked out by hand relative to the centre.
    const Expected expected[] = {
        {{150, 100}, 100},
        {{150, 150}, 50},
        {{150, 50}, 50},
        {{150 + 200.0 / 3, 100}, 100.0 / 3},
        {{150 + 400.0 / 15, 100}, 100.0 / 15},
        {{150 + 200.0 / 3, 50}, 100.0 / 6},
        {{150 + 200.0 / 3, 150}, 100.0 / 6},
        {{150 - 200.0 / 3, 100}, 100.0 / 3},
    };
    // Depth 0 is held to 1, so both must give the same eight circles.
    for (const int depth : {0, 1}) {
        const auto circles = circlesOf(test::draw(gasket(ApollonianStart::asymmetric, depth), kGasketArea));
        ASSERT_EQ(circles.size(), 8u) << depth;
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_NEAR(circles[i].radius, expected[i].radius, 1e-9) << i;
            EXPECT_NEAR(circles[i].center.x, expected[i].center.x, 1e-9) << i;
            EXPECT_NEAR(circles[i].center.y, expected[i].center.y, 1e-9) << i;
        }
    }
}

TEST(ApollonianGasketTest, DeeperCirclesAreTangentToTheOuterCircleOrInsideIt) {
    for (const ApollonianStart start : {ApollonianStart::symmetric, ApollonianStart::asymmetric}) {
        const auto circles = circlesOf(test::draw(gasket(start, 6, 0.005), kGasketArea));
        EXPECT_GT(circles.size(), 100u);
        // Starts at 1 to skip the outer circle itself.
        for (std::size_t i = 1; i < circles.size(); ++i) {
            // The farthest point of a circle from the middle of the area. It equals 100 for a
            // circle touching the outer one from inside, such as 66.7 + 33.3 for the one at the
            // right in the asymmetric start.
            const double reach = std::hypot(circles[i].center.x - 150, circles[i].center.y - 100) + circles[i].radius;
            EXPECT_LE(reach, 100 + 1e-6) << i;
            // The minimum ratio 0.005 times the outer radius 100.
            EXPECT_GE(circles[i].radius, 0.5 - 1e-9) << i;
        }
    }
}

TEST(ApollonianGasketTest, TheRankFilterAlwaysKeepsTheOuterCircle) {
    auto engine = gasket(ApollonianStart::symmetric, 4, 0.01);
    const auto all = circlesOf(test::draw(engine, kGasketArea));
    engine.radiusRankRange = platform::ClosedRange<double>{0.9, 1};
    const auto largest = circlesOf(test::draw(engine, kGasketArea));
    ASSERT_GT(largest.size(), 1u);
    EXPECT_NEAR(largest[0].radius, 100, 1e-9);
    const std::size_t inner = all.size() - 1;
    // Ranks run from 0 for the smallest inner circle to 1 for the largest, so circle i of n has
    // rank i / (n − 1). With 11 inner circles, ceil(0.9 · 10) = 9 are dropped and 2 stay. The
    // outer circle is not ranked, hence the subtraction of 1 on both sides.
    EXPECT_EQ(largest.size() - 1, inner - static_cast<std::size_t>(std::ceil(0.9 * (inner - 1))));
    // A minimum radius of 50 admits no further generation even at depth 6, which leaves the outer
    // circle and the three starting ones.
    EXPECT_EQ(circlesOf(test::draw(gasket(ApollonianStart::symmetric, 6, 0.5), kGasketArea)).size(), 4u);
    EXPECT_TRUE(test::draw(gasket(ApollonianStart::symmetric, 6), {0, 0, 0, 100}).isEmpty());
}

// Depths below 1 draw the first generation; the lowest integer once wrapped round to the deepest gasket.
TEST(ApollonianGasketTest, DepthsFromADocumentAreHeldToTheirRange) {
    const platform::Path firstGeneration = test::draw(gasket(ApollonianStart::symmetric, 1), kGasketArea);
    // INT_MIN cannot be negated or decremented within an int, while its neighbour −2147483647
    // still can, so the two are tested separately.
    for (const int depth : {0, -1, -2147483647, INT_MIN}) {
        EXPECT_TRUE(test::draw(gasket(ApollonianStart::symmetric, depth), kGasketArea) == firstGeneration) << depth;
    }
    // The upper end of the range is 8: any larger depth draws the same path.
    EXPECT_TRUE(test::draw(gasket(ApollonianStart::symmetric, INT_MAX), kGasketArea) ==
                test::draw(gasket(ApollonianStart::symmetric, 8), kGasketArea));
}

}  // namespace
}  // namespace penloom
