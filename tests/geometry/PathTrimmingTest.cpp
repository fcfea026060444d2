/*
 * Cuts paths to a range given as fractions of their total length and checks what remains. Length
 * is summed over all subpaths, and over all paths when several are trimmed as one, with closing
 * sides counted and jumps left out. Some tests compare polylines from arcLengthPolylines exactly,
 * using fractions that binary numbers hold exactly. Others flatten the result finely and compare
 * drawn lengths, to show that curves survive the cut.
 */
#include "Penloom/geometry/PathTrimming.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/Polyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

using platform::Path;
using platform::Point;
using Polylines = std::vector<std::vector<Point>>;

// Centred on the origin, so that a point's distance from the circle is its length less 100.
Path circle() {
    Path path;
    path.addEllipse({-100, -100, 200, 200});
    return path;
}

// Ends are clamped to 0 and 1 before they are compared: -1 to 0 becomes 0 to 0 and is empty, as
// are reversed ranges and ones that hold no number.
TEST(PathTrimmingTest, WholeRangesKeepCurvesAndEmptyRangesKeepNothing) {
    for (const auto& [start, end] : {std::pair{0.0, 1.0}, {-0.5, 2}, {0, 1.5}})
        EXPECT_EQ(trimPath(circle(), start, end), circle());
    for (const auto& [start, end] : {std::pair{0.5, 0.5}, {0.7, 0.2}, {1, 1}, {-1, 0}, {1.5, 2}, {std::nan(""), 1}})
        EXPECT_TRUE(trimPath(circle(), start, end).isEmpty()) << start << " to " << end;
}

TEST(PathTrimmingTest, LengthRunsOnAcrossSubpathsWithoutTheJumps) {
    Path path;
    path.addLines(std::vector<Point>{{0, 0}, {10, 0}});
    path.addLines(std::vector<Point>{{0, 50}, {30, 50}});
    // The lines are 10 and 30 long, 40 together, so 0.5 falls 20 along, at x = 10 of the second. A
    // cut at 0.25 falls just between them and must not leave a lone point of the other line.
    const std::tuple<double, double, Polylines> cases[] = {
        {0.5, 1, {{{10, 50}, {30, 50}}}},      {-1, 0.5, {{{0, 0}, {10, 0}}, {{0, 50}, {10, 50}}}},
        {0, 0.25, {{{0, 0}, {10, 0}}}},        {0.25, 2, {{{0, 50}, {30, 50}}}},
        {0.0625, 0.125, {{{2.5, 0}, {5, 0}}}},
    };
    for (const auto& [start, end, expected] : cases) {
        const Path part = trimPath(path, start, end);
        EXPECT_EQ(arcLengthPolylines(part), expected) << start << " to " << end;
        EXPECT_EQ(part.subpathCount(), expected.size());
    }
}

// Paths trimmed as one keep apart what comes of each: together the parts are the part of the paths joined.
TEST(PathTrimmingTest, PathsTrimmedAsOneKeepTheirPartsApart) {
    Path lines;
    lines.addLines(std::vector<Point>{{0, 0}, {10, 0}});
    lines.addRect({0, 20, 10, 10});
    const std::vector<Path> paths{lines, circle(), Path{}, lines};
    Path joined;
    for (const Path& path : paths)
        joined.addPath(path);
    // The total is about 728: 50 for the first lines, 628 for the circle and 50 for the last
    // lines. The ranges therefore cut inside a line, across paths and on the last closing side,
    // and one is reversed.
    const std::pair<double, double> ranges[] = {{0, 1},   {0, 0.01},  {0.005, 0.3}, {0.2, 0.6},
                                                {0.9, 1}, {0.3, 0.2}, {-1, 0.5},    {0.999, 2}};
    for (const auto& [start, end] : ranges) {
        SCOPED_TRACE(std::to_string(start) + " to " + std::to_string(end));
        const std::vector<Path> parts = trimPaths(paths, start, end);
        // Each path keeps its place in the result, even when nothing of it is left.
        ASSERT_EQ(parts.size(), paths.size());
        Path together;
        for (const Path& part : parts)
            together.addPath(part);
        EXPECT_EQ(together, trimPath(joined, start, end));
        EXPECT_TRUE(parts[2].isEmpty());
    }
    EXPECT_EQ(trimPaths(paths, 0.5, 1)[0], Path{}) << "the first lines lie before the middle";
}

TEST(PathTrimmingTest, TheClosingSideCounts) {
    Path square;
    square.addRect({0, 0, 8, 8});
    EXPECT_EQ(arcLengthPolylines(trimPath(square, 0, 0.5)), (Polylines{{{0, 0}, {8, 0}, {8, 8}}}));
    // The outline is 32 long, so 0.875 is 28: halfway down the closing side from (0, 8) to (0, 0).
    EXPECT_EQ(arcLengthPolylines(trimPath(square, 0.875, 1)), (Polylines{{{0, 4}, {0, 0}}}));
}

TEST(PathTrimmingTest, APathWithoutLengthTrimsToNothing) {
    Path dots;
    dots.moveTo({1, 1});
    dots.moveTo({2, 2});
    dots.lineTo({2, 2});
    // The total length is zero, so the range has nothing to take.
    EXPECT_TRUE(trimPath(dots, 0, 0.5).isEmpty());
}

TEST(PathTrimmingTest, CurvesAreHalvedUntilFlat) {
    Path arch;
    arch.moveTo({0, 0});
    arch.quadTo({50, 1}, {100, 0});
    // The control point is 1 from the chord, which asks for one split. In the halves it is only
    // about 0.25 away, flat enough to stop.
    EXPECT_EQ(arcLengthPolylines(arch), (Polylines{{{0, 0}, {50, 0.5}, {100, 0}}}));

    const std::vector<Point> half = arcLengthPolylines(trimPath(circle(), 0, 0.5)).at(0);
    EXPECT_NEAR(distance(half.back(), {-100, 0}), 0, 1e-9);
    // The middle of a chord is where it strays farthest from its arc.
    for (std::size_t i = 1; i < half.size(); ++i)
        EXPECT_NEAR(length(lerp(half[i - 1], half[i], 0.5)), 100, 0.5);
}

// A range is drawn as finely as the whole path: small dots keep their curves instead of turning into squares.
TEST(PathTrimmingTest, RangesKeepTheCurvesOfTheWholePath) {
    Path dots;
    for (int i = 0; i < 20; ++i)
        dots.addEllipse({i * 10.0, 0, 2, 2});
    const auto drawnLength = [](const Path& path) {
        double total = 0;
        for (const Polyline& line : flattenPath(path, 1e-5))
            total += polylineLength(line);
        return total;
    };
    // A quarter and three quarters of the length fall between dots, so dots 5 to 14 stay whole and
    // make up half the drawn length.
    const Path part = trimPath(dots, 0.25, 0.75);
    EXPECT_NEAR(drawnLength(part), drawnLength(dots) / 2, 1e-6);

    const Path cut = trimPath(circle(), 0.1, 0.3);
    EXPECT_TRUE(std::ranges::count(cut.verbs(), platform::PathVerb::cubic) > 0);
    for (const Point point : {cut.points().front(), cut.points().back()})
        EXPECT_NEAR(length(point), 100, 0.03);  // as far as the four cubics are from the circle
    EXPECT_NEAR(drawnLength(cut), 0.2 * drawnLength(circle()), 0.05);
}

TEST(PathTrimmingTest, SubdivisionIsBounded) {
    Path wild;
    wild.moveTo({0, 0});
    wild.cubicTo({std::nan(""), 0}, {1, 1}, {0, 0});
    // A curve with a NaN never tests as flat; 12 halvings give 4096 pieces after the starting
    // point.
    EXPECT_EQ(arcLengthPolylines(wild).at(0).size(), 1u + 4096);
}

}  // namespace
}  // namespace penloom
