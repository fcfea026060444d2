/*
 * Checks insetting, clipping, cleaning, containment, distance, overlap and hulls on small polygons
 * whose answers can be worked out by hand. Most cases start from a square of side 10 and an L
 * shape, both listed in the order that the edge distances take as having the inside within. Where
 * the first vertex of a result is left open, vertices are compared in any order; elsewhere the
 * order is part of what is checked.
 */
#include "Penloom/geometry/PolygonOperations.h"

#include "tests/support/PathHelpers.h"

#include <algorithm>

namespace penloom {
namespace {

using namespace platform;
using namespace test;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

Polygon square(double x, double y, double side) {
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

// Takes a copy, so the shared square is not changed.
Polygon reversed(Polygon polygon) {
    std::ranges::reverse(polygon);
    return polygon;
}

const Polygon kSquare = square(0, 0, 10);
const Polygon kLShape{{0, 0}, {10, 0}, {10, 6}, {6, 6}, {6, 10}, {0, 10}};

TEST(PolygonOperationsTest, InsetIgnoresOrientationRepeatsAndSpikes) {
    // The last two outlines repeat the start at the end and run out to (30, 30) and back. Neither
    // may change the inset, although the spike's edges enclose nothing.
    const Polygon outlines[] = {
        kSquare,
        reversed(kSquare),
        {{0, 0}, {10, 0}, {10, 0.05}, {10, 10}, {0, 10}, {0, 0}},
        {{0, 0}, {10, 0}, {10, 10}, {30, 30}, {10, 10}, {0, 10}},
    };
    for (const Polygon& outline : outlines)
        EXPECT_THAT(insetPolygon(outline, 1).value(),
                    UnorderedElementsAre(pointNear({1, 1}), pointNear({9, 1}), pointNear({9, 9}), pointNear({1, 9})))
            << testing::PrintToString(outline);
}

// Every edge line is moved inwards and cuts the whole polygon. The notch's edges at x = 6 and y =
// 6 thus limit both arms to 5, and only the square from 1 to 5 is left.
TEST(PolygonOperationsTest, InsetOfAConcavePolygonLiesInsideEveryEdgeLine) {
    EXPECT_THAT(insetPolygon(kLShape, 1).value(),
                UnorderedElementsAre(pointNear({1, 1}), pointNear({5, 1}), pointNear({5, 5}), pointNear({1, 5})));
}

TEST(PolygonOperationsTest, NegativeInsetNeverReachesBeyondThePolygon) {
    EXPECT_EQ(insetPolygon(kSquare, -2), kSquare);
}

TEST(PolygonOperationsTest, InsetIsNoneWhenNothingIsLeft) {
    // An inset of 5 brings opposite sides together at the centre, which leaves no area.
    EXPECT_FALSE(insetPolygon(kSquare, 5));
    EXPECT_FALSE(insetPolygon(kSquare, 50));
    EXPECT_FALSE(insetPolygon(kSquare, kNaN));
    EXPECT_FALSE(insetPolygon({}, 1));
    EXPECT_FALSE(insetPolygon(Polygon{{0, 0}, {5, 5}, {10, 10}}, 0.1));
    EXPECT_FALSE(insetPolygon(Polygon{{0, 0}, {10, 0}, {kInfinity, 10}, {0, 10}}, 1));
}

TEST(PolygonOperationsTest, ClipsToAHalfPlane) {
    EXPECT_THAT(clipPolygonToHalfPlane(kSquare, 1, 0, 4), polylineNear({{4, 0}, {10, 0}, {10, 10}, {4, 10}}));
    // The side kept is where a * x + b * y is at least c: here -x - y >= -5, the corner where x +
    // y is at most 5.
    EXPECT_THAT(clipPolygonToHalfPlane(kSquare, -1, -1, -5), polylineNear({{0, 5}, {0, 0}, {5, 0}}));
    EXPECT_EQ(clipPolygonToHalfPlane(kSquare, 0, 1, 0), kSquare);
    EXPECT_THAT(clipPolygonToHalfPlane(kSquare, 1, 0, 11), IsEmpty());
    // The point lies in the half plane, but a single vertex still gives nothing.
    EXPECT_THAT(clipPolygonToHalfPlane(Polygon{{5, 5}}, 1, 0, 0), IsEmpty());
}

TEST(PolygonOperationsTest, CleaningMeasuresFromTheLastKeptVertex) {
    // (0.06, 0) is dropped as too near the origin. (0.12, 0) is then measured from the origin too,
    // not from its dropped neighbour, and stays. The last vertex goes because it is too near the
    // first.
    EXPECT_EQ(cleanPolygon(Polygon{{0, 0}, {0.06, 0}, {0.12, 0}, {5, 5}, {0, 0.06}}),
              (Polygon{{0, 0}, {0.12, 0}, {5, 5}}));
    EXPECT_EQ(cleanPolygon(Polygon{{1, 1}}), (Polygon{{1, 1}}));
}

TEST(PolygonOperationsTest, RemovesSpikesThatEarlierRemovalsUncover) {
    // Once the tip (30, 5.1) goes, (20, 5) and (15, 5.2) become tips in turn, so a single pass
    // over the original corners would not be enough.
    const Polygon withWhisker{{0, 0}, {10, 0}, {10, 5}, {20, 5}, {30, 5.1}, {15, 5.2}, {10, 5.3}, {10, 10}, {0, 10}};
    const Polygon expected{{0, 0}, {10, 0}, {10, 5}, {10, 5.3}, {10, 10}, {0, 10}};
    // Wherever the list starts, the whisker may straddle its end.
    for (std::size_t start = 0; start < withWhisker.size(); ++start) {
        Polygon rotated = withWhisker;
        std::ranges::rotate(rotated, rotated.begin() + static_cast<std::ptrdiff_t>(start));
        EXPECT_THAT(removePolygonSpikes(rotated), testing::UnorderedElementsAreArray(expected)) << start;
    }
    // The corner at (10, 1) opens by about 11 degrees, wide enough to stay.
    const Polygon sharpButNoSpike{{0, 0}, {10, 1}, {0, 2}};
    EXPECT_EQ(removePolygonSpikes(sharpButNoSpike), sharpButNoSpike);
}

TEST(PolygonOperationsTest, ContainsByTheEvenOddRule) {
    // Points on the left and bottom edges count as inside, those on the right and top edges below
    // as outside. At height 6 the test line runs through vertices, which must not be counted
    // twice.
    for (const Point inside : {Point{3, 3}, {0, 5}, {5, 0}, {3, 6}})
        EXPECT_TRUE(polygonContains(kLShape, inside)) << testing::PrintToString(inside);
    for (const Point outside : {Point{8, 8}, {10, 5}, {3, 10}, {-1, 6}, {kNaN, 3}})
        EXPECT_FALSE(polygonContains(kLShape, outside)) << testing::PrintToString(outside);

    // The outline winds twice round the centre, so the centre is outside, while the tip at (0, 7)
    // is enclosed once.
    const Polygon pentagram{{0, 10}, {6, -8}, {-10, 3}, {10, 3}, {-6, -8}};
    EXPECT_FALSE(polygonContains(pentagram, {0, 0}));
    EXPECT_TRUE(polygonContains(pentagram, {0, 7}));
    EXPECT_FALSE(polygonContains({}, {0, 0}));
}

TEST(PolygonOperationsTest, MeasuresDistancesToTheBoundaryAndInsideTheEdges) {
    const struct {
        Point point;
        double toBoundary;
        double insideEdges;
    } cases[] = {{{5, 5}, 5, 5}, {{2, 6}, 2, 2}, {{5, 11}, 1, 0}, {{13, 14}, 5, 0}};
    // The repeated vertex makes an edge without length, which must not disturb either distance.
    const Polygon withRepeat{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.point));
        EXPECT_DOUBLE_EQ(distanceToPolygonBoundary(withRepeat, c.point), c.toBoundary);
        EXPECT_DOUBLE_EQ(distanceToPolygonEdges(withRepeat, c.point), c.insideEdges);
    }
    // In the reversed order the centre lies on the outer side of the edges.
    EXPECT_EQ(distanceToPolygonEdges(reversed(kSquare), {5, 5}), 0);
    EXPECT_EQ(distanceToPolygonBoundary(Polygon{{0, 0}, {1, 0}}, {5, 5}), 0);
}

TEST(PolygonOperationsTest, OverlapGrowsBothPolygonsAndAsksTheFirstOnesEdges) {
    // The gap is 3 and both squares grow, so 1.5 each makes them touch, which counts as overlap;
    // 1.4 each covers only 2.8.
    EXPECT_TRUE(convexPolygonsOverlap(square(0, 0, 1), square(4, 0, 1), 1.5));
    EXPECT_FALSE(convexPolygonsOverlap(square(0, 0, 1), square(4, 0, 1), 1.4));

    // The triangle lies past the line x + y = 21 and the square reaches only 20. Just the
    // triangle's own slanted edge separates them, so the answer depends on which polygon comes
    // first.
    const Polygon beyondTheCorner{{12, 9}, {12, 12}, {9, 12}};
    EXPECT_TRUE(convexPolygonsOverlap(kSquare, beyondTheCorner, 0));
    EXPECT_FALSE(convexPolygonsOverlap(beyondTheCorner, kSquare, 0));

    // Without edges in the first polygon nothing can separate the two.
    EXPECT_TRUE(convexPolygonsOverlap({}, kSquare, 0));
    EXPECT_FALSE(convexPolygonsOverlap(kSquare, {}, 0));
}

TEST(PolygonOperationsTest, ConvexHullKeepsOnlyCornersFromTheLeastPoint) {
    // Inner points, points along an edge, repeats and NaN all drop out, and the order runs from
    // (0, 0) as in the square.
    EXPECT_EQ(convexHull({{10, 10}, {5, 5}, {0, 10}, {5, 0}, {kNaN, 1}, {10, 0}, {0, 0}, {10, 10}, {0, 4}}), kSquare);
    EXPECT_EQ(convexHull({{1, 1}, {2, 2}, {0, 0}}), (Polygon{{0, 0}, {2, 2}}));
    // Two points come back as given, not sorted.
    EXPECT_EQ(convexHull({{2, 2}, {0, 0}}), (Polygon{{2, 2}, {0, 0}}));
}

}  // namespace
}  // namespace penloom
