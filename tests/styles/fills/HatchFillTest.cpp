/*
 * Checks where hatchFill and crosshatchFill put their strokes, mostly by comparing the subpaths
 * they return with coordinates worked out by hand. Fills take their spacing in millimetres while
 * paths are in points, so asMillimeters converts on the way in. Where a shape is too irregular for
 * such numbers, the tests measure instead: distances to the outlines, ink length against area, or
 * jitter against its bound. The later tests cover wobbled lines, the cap on strokes and the
 * interval arithmetic along a line.
 */
#include "Penloom/styles/fills/HatchFill.h"

#include "Penloom/styles/Marks.h"
#include "Penloom/styles/fills/FillShapes.h"
#include "Penloom/styles/fills/FillStyle.h"
#include "Penloom/styles/fills/Intervals.h"
#include "Penloom/styles/lines/Wobble.h"
#include "tests/styles/StyleFixtures.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using platform::Path;
using platform::Point;
using test::asMillimeters;
using test::Points;
using test::polylinesNear;
using test::rectangles;
using test::subpathVertices;

std::vector<Points> horizontalHatch(const Path& path, double spacingInPoints, bool wholePath, double inset = 0) {
    return subpathVertices(hatchFill(path, {asMillimeters(spacingInPoints), 0, inset}, wholePath));
}

// Starts at infinity, so with no shapes at all each point counts as infinitely far from an
// outline.
double distanceToOutlines(std::span<const Polygon> shapes, Point point) {
    double nearest = test::kInfinity;
    for (const Polygon& shape : shapes)
        nearest = std::min(nearest, distanceToPolygonBoundary(shape, point));
    return nearest;
}

// Lines start half a spacing below the top of what is hatched. Taken apart, the inner box spans y
// 8 to 20 and gets its own line at 8 + 5 = 13, while the outer one is hatched straight across it.
// Taken whole, the inner box is a hole and cuts the line at 15 in two.
TEST(HatchFillTest, AHoleIsHatchedUnlessThePathIsTakenWhole) {
    const Path frame = rectangles({{0, 0, 30, 30}, {10, 8, 10, 12}});
    const Points top{{0, 5}, {30, 5}};
    const Points bottom{{0, 25}, {30, 25}};
    EXPECT_THAT(horizontalHatch(frame, 10, false),
                polylinesNear({top, {{0, 15}, {30, 15}}, bottom, {{10, 13}, {20, 13}}}));
    EXPECT_THAT(horizontalHatch(frame, 10, true),
                polylinesNear({top, {{0, 15}, {10, 15}}, {{20, 15}, {30, 15}}, bottom}));
}

TEST(HatchFillTest, SlantedLinesAreEvenlySpacedAndCoverExactlyTheRegion) {
    const Path page = test::samplePage();
    const std::vector<Polygon> shapes = closedPolylines(page);
    const Point direction = platform::unitVector(platform::toRadians(30));
    const Path hatch = hatchFill(page, {asMillimeters(3), 30}, true);

    // The cross product with the unit direction is the signed distance from the line through the
    // origin, equal for all points of one hatch line. Distances between lines must therefore be
    // multiples of the spacing of 3.
    const double firstOffset = cross(direction, hatch.points().front());
    for (const Points& stroke : subpathVertices(hatch)) {
        // The middle of a stroke must lie in exactly one polygon: outside it would count 0, and in
        // the hole 2, as the shape around the hole contains it too.
        const Point middle = lerp(stroke[0], stroke[1], 0.5);
        EXPECT_EQ(std::ranges::count_if(shapes, [&](const Polygon& shape) { return polygonContains(shape, middle); }),
                  1);
        for (const Point end : stroke) {
            EXPECT_NEAR(std::remainder(cross(direction, end) - firstOffset, 3), 0, 1e-9);
            EXPECT_NEAR(distanceToOutlines(shapes, end), 0, 1e-9);
        }
    }
    // Each stroke stands for a strip 3 points wide, so ink length times 3 approximates the area,
    // with the third polygon taken off as the hole.
    const double area = signedPolygonArea(shapes[0]) + signedPolygonArea(shapes[1]) - signedPolygonArea(shapes[2]);
    EXPECT_NEAR(test::inkLength(hatch) * 3, area, area * 0.002);
}

TEST(HatchFillTest, ALineThroughVerticesStaysInsideTheShapes) {
    // An inch apart, so that the one line lies exactly at y = 36: it crosses a diamond's corners and touches a tip.
    const Path shapes = test::pathThrough({{{50, 0}, {100, 36}, {50, 72}, {0, 36}, {50, 0}},
                                           {{150, 36}, {160, 60}, {140, 60}, {150, 36}},
                                           {{200, 0}, {250, 0}, {250, 72}, {200, 72}, {190, 36}, {200, 0}}});
    // The diamond is crossed from corner to corner and the last shape from its vertex at 190 to
    // its side at 250. The triangle, touched only at its tip (150, 36), must give no stroke of
    // zero length.
    EXPECT_THAT(subpathVertices(hatchFill(shapes, {25.4, 0}, true)),
                polylinesNear({{{0, 36}, {100, 36}}, {{190, 36}, {250, 36}}}));
}

// With shapes taken apart, an inset of 0.25 scales the box to 0.75 about its centre: x 12.5 to
// 87.5 and y 6 to 42. The lines then start from the new top, at 6 + 8 = 14 and at 30; 46 would lie
// outside.
TEST(HatchFillTest, TheInsetShrinksEachShapeOrKeepsABandFree) {
    const Path box = rectangles({{0, 0, 100, 48}});
    EXPECT_THAT(horizontalHatch(box, 16, false, 0.25),
                polylinesNear({{{12.5, 14}, {87.5, 14}}, {{12.5, 30}, {87.5, 30}}}));
    // A band of 10, a fifth of half the median stroke, swallows the lines at 8 and 40.
    EXPECT_THAT(horizontalHatch(box, 16, true, 0.2), polylinesNear({{{10, 24}, {90, 24}}}));
}

// Hatches the star once without an inset to find the median stroke, then works out the band from
// it as the fill should: the inset times half that median. Strokes of the second hatch must end
// just that far from the nearest outline, also where a line meets an edge at a slant.
TEST(HatchFillTest, TheBandIsEquallyWideAlongSlopesAndRoundCorners) {
    const Path path = test::starWithHole(220, 110, 10);
    std::vector<double> lengths;
    for (const Points& stroke : subpathVertices(hatchFill(path, {1, 70}, true)))
        lengths.push_back(distance(stroke[0], stroke[1]));
    std::ranges::sort(lengths);
    const double bandWidth = 0.2 * lengths.at(lengths.size() / 2) / 2;

    const std::vector<Polygon> shapes = closedPolylines(path);
    const auto strokes = subpathVertices(hatchFill(path, {1, 70, 0.2}, true));
    ASSERT_GT(strokes.size(), 100u);
    for (const Points& stroke : strokes) {
        EXPECT_NEAR(distanceToOutlines(shapes, stroke[0]), bandWidth, 1e-6);
        EXPECT_NEAR(distanceToOutlines(shapes, stroke[1]), bandWidth, 1e-6);
        // The ends alone would not show a stroke that passes too close to a corner on its way, so
        // its middle is tested as well.
        EXPECT_GE(distanceToOutlines(shapes, lerp(stroke[0], stroke[1], 0.5)), bandWidth - 1e-6);
    }
}

TEST(HatchFillTest, CrosshatchFinishesOneDirectionBeforeTheOther) {
    const Path hatch = crosshatchFill(rectangles({{0, 0, 10, 10}, {20, 0, 10, 10}}), {0, 90, asMillimeters(10)}, false);
    // Both boxes get their strokes at 0 degrees before either gets one at 90, so the order of the
    // list matters here.
    EXPECT_THAT(subpathVertices(hatch),
                polylinesNear({{{0, 5}, {10, 5}}, {{20, 5}, {30, 5}}, {{5, 0}, {5, 10}}, {{25, 0}, {25, 10}}}));
}

// Both directions are 0 degrees, so each hatches the same 200 lines at y = 5, 15, 25 and so on,
// 400 strokes in all. A jitter of 1 moves a line by up to half the spacing, and the 7.0 is held to
// 1.
TEST(HatchFillTest, JitterIsRepeatableAndNeverAccumulates) {
    const Path box = rectangles({{0, 0, 10, 2000}});
    for (const double jitter : {0.4, 7.0}) {
        const Path hatch = crosshatchFill(box, {0, 0, asMillimeters(10), jitter}, false);
        // A negative zero must give the same strokes as zero, though its bits differ.
        EXPECT_EQ(crosshatchFill(box, {-0.0, 0, asMillimeters(10), jitter}, false), hatch);

        const auto strokes = subpathVertices(hatch);
        ASSERT_EQ(strokes.size(), 400u);
        EXPECT_NE(strokes[0], strokes[200]) << "the second direction continues the random stream";
        double widest = 0;
        // Measured from the line's own even place, not from its neighbour: if each line were
        // placed from the jittered one before it, the offsets would add up and pass the reach. The
        // modulo starts the places again for the second direction.
        for (std::size_t i = 0; i < strokes.size(); ++i)
            widest = std::max(widest, std::abs(strokes[i][0].y - static_cast<double>(5 + i % 200 * 10)));
        const double reach = 5 * std::min(jitter, 1.0);
        EXPECT_LE(widest, reach + 1e-9);
        // Guards against a jitter that is far too weak, which the upper bound alone would let
        // pass.
        EXPECT_GT(widest, reach * 0.8);
    }
}

TEST(HatchFillTest, WobbleLinesAreOnePassOverTheStraightOnes) {
    const Path box = rectangles({{0, 0, 40, 40}});
    const Path straight = FillStyle::parallelLines().fillPath(box, false);
    EXPECT_EQ(FillStyle::wobbleLines({.wobbleAmount = 0.7, .wobbleStyle = WobbleStyle::triangle, .wobbleFrequency = 2})
                  .fillPath(box, false),
              applyWobble(straight, {WobbleStyle::triangle, 0.7, 2, 1}));
    // An amount of zero, below zero or NaN leaves the straight lines as they are, down to equal
    // paths.
    for (const double amount : {0.0, -1.0, test::kNaN})
        EXPECT_EQ(FillStyle::wobbleLines({.wobbleAmount = amount}).fillPath(box, false), straight);
}

TEST(HatchFillTest, TheWorkIsBounded) {
    const Path box = rectangles({{0, 0, 40, 40}});
    // A spacing too fine or an angle that is no number gives an empty path.
    EXPECT_EQ(hatchFill(box, {.spacing = 0.1}, false), Path());
    EXPECT_EQ(hatchFill(box, {.angle = test::kNaN}, true), Path());
    // At a cap of ten thousand strokes rather than the styles' million: the count stops alike.
    constexpr std::size_t kCap = 10'000;
    EXPECT_EQ(hatchFill(rectangles({{0, 0, 40, 1e30}}), {.angle = 0}, false, platform::CancellationToken::never(), kCap)
                  .subpathCount(),
              kCap);
    // The four strokes are the first box's, at 5, 15, 25 and 35. The second box lies some 1e14
    // lines further down and gets none, so the gap is not walked line by line.
    EXPECT_EQ(horizontalHatch(rectangles({{0, 0, 40, 40}, {0, 1e15, 40, 40}}), 10, true).size(), 4u);
}

TEST(HatchFillTest, IntervalsMergeAndSubtract) {
    using Intervals = std::vector<LineInterval>;
    // The input is unsorted. {1, 2} lies within {0, 3}, and {3, 4} only touches it, yet all three
    // become {0, 4}.
    const Intervals merged = mergeIntervals({{8, 12}, {0, 3}, {1, 2}, {3, 4}, {20, 30}});
    EXPECT_EQ(merged, (Intervals{{0, 4}, {8, 12}, {20, 30}}));
    // The first list is taken away from the second. {-1, 9} loses 0 to 4 and 8 to 9, which leaves
    // two pieces; {19.9999999, 25} would leave a sliver of 1e-7, which is dropped; {30, 31} merely
    // touches {20, 30} and stays whole.
    EXPECT_EQ(subtractIntervals(merged, Intervals{{-1, 9}, {11, 15}, {19.9999999, 25}, {30, 31}}),
              (Intervals{{-1, 0}, {4, 8}, {12, 15}, {30, 31}}));
}

}  // namespace
}  // namespace penloom
