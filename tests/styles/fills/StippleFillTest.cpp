/*
 * Checks the dots of stippleFill through their centres, which dotCenters recovers from the
 * outlines that the fill returns. Exact places are expected only of the Halton distribution; for
 * the others the tests check rules such as clearance, spacing, spread and repeatability. The last
 * test holds OutlineIndex to the answers of the plain polygon functions.
 */
#include "Penloom/styles/fills/StippleFill.h"

#include "Penloom/styles/fills/FillShapes.h"
#include "Penloom/styles/fills/OutlineIndex.h"
#include "tests/styles/StyleFixtures.h"
#include "tests/support/PathHelpers.h"

// Random dots differ from run to run, so these tests hold for any seed.

namespace penloom {
namespace {

using platform::Path;
using platform::Point;
using platform::Rect;
using test::Points;
using test::rectangles;

// The first and third vertices of a dot's outline lie opposite each other, so the point halfway
// between them is its centre.
Points dotCenters(const Path& path, const StippleParameters& parameters, bool wholePath = false) {
    Points centers;
    for (const Points& dot : test::subpathVertices(stippleFill(path, parameters, wholePath)))
        centers.push_back(lerp(dot[0], dot[2], 0.5));
    return centers;
}

/// Small dots at known places.
StippleParameters halton(std::int64_t density, double inset = 0) {
    // The dot size is in millimetres. At 0.02 a dot's radius is about 0.03 points, so hardly a
    // place is lost for being too near the outline, and counts follow the density closely.
    return {density, 0.02, StippleDistribution::halton, inset};
}

std::ptrdiff_t countIn(const Points& points, const Rect& rect) {
    return std::ranges::count_if(points, [&](Point point) { return rect.contains(point); });
}

TEST(StippleFillTest, DotsStayClearOfTheOutlineAndRepeat) {
    const Path path = test::starWithHole(220, 110, 10);
    const std::vector<Polygon> shapes = closedPolylines(path);
    for (const auto distribution : platform::allCases<StippleDistribution>()) {
        SCOPED_TRACE(platform::caseName(distribution));
        const StippleParameters parameters{3000, test::asMillimeters(8), distribution};
        const Points centers = dotCenters(path, parameters, true);
        EXPECT_EQ(centers, dotCenters(path, parameters, true));
        EXPECT_GT(centers.size(), 100u);
        for (const Point center : centers) {
            // The first polygon is the star and the second its hole, so a centre must be in the
            // one and not in the other.
            EXPECT_TRUE(polygonContains(shapes[0], center) && !polygonContains(shapes[1], center));
            // Dots 8 points across have a radius of 4, so a centre nearer than 4 to either outline
            // would let the dot cross it.
            for (const Polygon& shape : shapes)
                EXPECT_GE(distanceToPolygonBoundary(shape, center), 4 - 1e-9);
        }
    }
}

TEST(StippleFillTest, HaltonDotsHaveTheirPlacesAndSize) {
    const Path box = rectangles({{0, 0, 80, 90}});
    // The Halton sequence in bases 2 and 3 starts (1/2, 1/3), (1/4, 2/3), (3/4, 1/9). Scaled to 80
    // by 90 this gives the three centres.
    EXPECT_THAT(dotCenters(box, halton(3)), test::polylineNear({{40, 30}, {20, 60}, {60, 10}}));
    // The same dots at a diameter of 22: the third would cross the outline.
    const StippleParameters large{3, test::asMillimeters(22), StippleDistribution::halton};
    // With a radius of 11 the third dot, centred at y = 10, would reach -1 and is left out. The
    // other two span x from 20 - 11 = 9 to 40 + 11 = 51, and y from 30 - 11 = 19 to 60 + 11 = 71.
    EXPECT_THAT(stippleFill(box, large, false).boundingBox(), test::rectNear({9, 19, 42, 52}));
}

// The density counts dots over the bounding box of the whole path, here 1e6 square, of which the
// half covers 50 percent: 400 gives 200. A density of 0 still gives a dot, and 20,000 is held to
// 5000, which gives 2500. The speck's share is far below one dot, yet it gets one.
TEST(StippleFillTest, ShapesShareTheClampedDensityByArea) {
    const Rect half{0, 0, 5e5, 1e6};
    const Rect speck{1e6 - 9, 0, 9, 9};
    const std::pair<std::int64_t, std::ptrdiff_t> cases[] = {{400, 200}, {0, 1}, {20'000, 2500}};
    for (const auto& [density, dotsInHalf] : cases) {
        const Points centers = dotCenters(rectangles({half, speck}), halton(density));
        EXPECT_EQ(countIn(centers, half), dotsInHalf);
        EXPECT_EQ(countIn(centers, speck), 1);
    }
}

TEST(StippleFillTest, AHoleIsDottedUnlessThePathIsTakenWhole) {
    const Rect hole{30, 30, 40, 40};
    const Path frame = rectangles({{0, 0, 100, 100}, hole});
    // The hole is 16 percent of the box, so the outer shape puts about 64 of its 400 dots there
    // and the inner one about 64 of its own. More than 100 is reached only if both are dotted.
    EXPECT_GT(countIn(dotCenters(frame, halton(400), false), hole), 100);
    EXPECT_EQ(countIn(dotCenters(frame, halton(400), true), hole), 0);
}

TEST(StippleFillTest, TheInsetShrinksTheDottedArea) {
    const Points centers = dotCenters(test::star({}, 100, 100, 4), halton(2000, 0.4));
    // Along the edges of this diamond |x| + |y| is constant: 100 for the full shape and 60 once
    // the inset of 0.4 has shrunk it. The lower bound of 59 shows that the dots also fill the
    // shrunken shape.
    double reach = 0;
    for (const Point center : centers)
        reach = std::max(reach, std::abs(center.x) + std::abs(center.y));
    EXPECT_LE(reach, 60 + 1e-9);
    EXPECT_GT(reach, 59);
}

TEST(StippleFillTest, PoissonDotsKeepTheirDistance) {
    // 100 dots over 100 by 100 points leave each 10 by 10 on average, so a least distance of 7 is
    // a real constraint that independent random dots would break.
    const Points centers = dotCenters(rectangles({{0, 0, 100, 100}}), {.density = 100, .dotSize = 0.02});
    ASSERT_GT(centers.size(), 50u);
    for (std::size_t i = 0; i < centers.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(distance(centers[i], centers[j]), 7 - 1e-9);
}

// The density is an upper limit on the dots. Reaching it must not leave a region empty, so four
// corners far apart are each counted.
TEST(StippleFillTest, PoissonDotsLeaveNoCornerBare) {
    const Points centers = dotCenters(rectangles({{0, 0, 500, 500}}), {.density = 2000, .dotSize = 0.02});
    EXPECT_LE(centers.size(), 2000u);
    for (const Point corner : {Point{0, 0}, Point{400, 0}, Point{0, 400}, Point{400, 400}})
        EXPECT_GT(countIn(centers, {corner.x, corner.y, 100, 100}), 40);  // 80 on average.
}

// The first of two equal boxes must be dotted just as if it were alone, and the second must not
// repeat its dots. The size check comes first because the last line reads the first dot of the
// second box.
TEST(StippleFillTest, EachShapeHasItsOwnRandomStream) {
    const Rect box{0, 0, 100, 100};
    const StippleParameters parameters{50, 0.02, StippleDistribution::random};
    const Points once = dotCenters(rectangles({box}), parameters);
    const Points twice = dotCenters(rectangles({box, box}), parameters);
    ASSERT_GT(twice.size(), once.size());
    EXPECT_EQ(Points(twice.begin(), twice.begin() + std::ssize(once)), once);
    EXPECT_NE(twice[once.size()], once.front());
}

TEST(StippleFillTest, DotsTooSmallToDrawGiveNothing) {
    EXPECT_EQ(stippleFill(test::samplePage(), {.dotSize = 0.01}, false), Path());
    EXPECT_EQ(stippleFill(test::samplePage(), {.dotSize = test::kNaN}, false), Path());
}

TEST(StippleFillTest, TheOutlineIndexAgreesWithTestingEveryEdge) {
    const Polygon shape = closedPolylines(test::star({}, 100, 40, 26)).at(0);
    // The index is built for a clearance of 5, the distance that isClear is compared with below.
    const OutlineIndex index({&shape, 1}, 5, 1000);
    // The uneven steps land at varying distances from the edges, and the range runs past the
    // star's radius of 100 so that outside points are tested too. isClear looks at distance alone:
    // (-110, -110) is clear though not contained.
    for (double x = -110; x < 110; x += 3.7) {
        for (double y = -110; y < 110; y += 3.1) {
            ASSERT_EQ(index.contains({x, y}), polygonContains(shape, {x, y})) << x << ", " << y;
            ASSERT_EQ(index.isClear({x, y}), distanceToPolygonBoundary(shape, {x, y}) >= 5) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace penloom
