#include "Penloom/styles/StrokeAttribution.h"

#include "tests/styles/StyleFixtures.h"
#include "tests/support/PathHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace penloom {
namespace {

using platform::Path;
using platform::Point;
using test::Points;

/// Each open polyline as a subpath.
Path strokes(const std::vector<Points>& lines) {
    return test::pathThrough(lines);
}

/// The polylines of a path, each with its points in order, sorted so that paths of the same strokes compare equal.
std::vector<Points> sortedPolylines(const Path& path) {
    std::vector<Points> lines = test::subpathVertices(path);
    std::ranges::sort(lines, [](const Points& a, const Points& b) {
        return std::ranges::lexicographical_compare(
            a, b, [](Point p, Point q) { return std::pair(p.x, p.y) < std::pair(q.x, q.y); });
    });
    return lines;
}

/// Hatch lines across the squares 0...10 and 20...30, one at each y of `heights`.
std::vector<Points> hatches(std::initializer_list<double> heights) {
    std::vector<Points> lines;
    for (const double y : heights) {
        lines.push_back({{0, y}, {10, y}});
        lines.push_back({{20, y}, {30, y}});
    }
    return lines;
}

// Each stroke goes with the one outline it lies nearest: the shares of complementary kept sets hold every stroke once.
TEST(StrokeAttributionTest, EveryStrokeGoesWithTheOutlineItLiesAlong) {
    const Path outline = test::rectangles({{0, 0, 10, 10}, {20, 0, 10, 10}});
    const Path fill = strokes(hatches({2, 5, 8}));
    const struct {
        const char* name;
        std::vector<bool> held;
        std::vector<Points> kept;
    } cases[] = {
        {"first", {true, false}, {{{0, 2}, {10, 2}}, {{0, 5}, {10, 5}}, {{0, 8}, {10, 8}}}},
        {"second", {false, true}, {{{20, 2}, {30, 2}}, {{20, 5}, {30, 5}}, {{20, 8}, {30, 8}}}},
        {"both", {true, true}, sortedPolylines(fill)},
        {"neither", {false, false}, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Path kept = strokesOfKeptOutlines(fill, outline, {.held = each.held, .pieces = {}});
        EXPECT_EQ(sortedPolylines(kept), each.kept);
    }
}

// A stroke that runs along an outline held in pieces keeps the segments that run along the held pieces, so the two
// halves of one outline share its stroke without a gap or an overlap.
TEST(StrokeAttributionTest, AStrokeAlongAnOutlineHeldInPiecesIsCutWhereItChangesHands) {
    const Path outline = strokes({{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}});
    Points along;
    for (int x = 0; x <= 40; ++x)
        along.push_back({double(x), 0.5});
    const Path stroke = strokes({along});
    const Path left = strokesOfKeptOutlines(stroke, outline, {.held = {true}, .pieces = {{true, true, false, false}}});
    const Path right = strokesOfKeptOutlines(stroke, outline, {.held = {true}, .pieces = {{false, false, true, true}}});
    const auto xs = [](const Path& path) {
        std::vector<double> values;
        for (const Points& line : test::subpathVertices(path))
            for (const Point point : line)
                values.push_back(point.x);
        return values;
    };
    ASSERT_FALSE(left.isEmpty());
    ASSERT_FALSE(right.isEmpty());
    EXPECT_LE(std::ranges::max(xs(left)), 20);
    EXPECT_GE(std::ranges::min(xs(right)), 20);
    EXPECT_NEAR(test::inkLength(left), 20, 1e-9);
    EXPECT_NEAR(test::inkLength(right), 20, 1e-9);
}

// A stroke between two outlines goes with the one nearer its points taken together; of equally near ones, the first.
TEST(StrokeAttributionTest, AStrokeBetweenOutlinesGoesWithTheNearerOne) {
    const Path outline = strokes({{{0, 0}, {10, 0}}, {{0, 10}, {10, 10}}});
    const struct {
        const char* name;
        double y;
        std::size_t owner;
    } cases[] = {{"nearer the first", 3, 0}, {"nearer the second", 6, 1}, {"halfway", 5, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Path stroke = strokes({{{0, each.y}, {5, each.y}, {10, each.y}}});
        for (const std::size_t held : {0u, 1u}) {
            std::vector<bool> marks(2, false);
            marks[held] = true;
            const Path kept = strokesOfKeptOutlines(stroke, outline, {.held = marks, .pieces = {}});
            EXPECT_EQ(kept.isEmpty(), held != each.owner) << held;
        }
    }
}

// Of outlines equally near, a stroke goes with the first in the outline's order, whether each of its points lies
// halfway between them or its points lie nearer one or the other but, taken together, equally near both.
TEST(StrokeAttributionTest, OfEquallyNearOutlinesAStrokeGoesWithTheFirst) {
    const Points below{{0, 0}, {10, 0}}, above{{0, 10}, {10, 10}}, far{{100, 100}, {110, 100}};
    const struct {
        const char* name;
        Points stroke;
    } strokeCases[] = {
        {"every point halfway", {{0, 5}, {5, 5}, {10, 5}}},
        // 4 + 5 + 6 from the line below, 6 + 5 + 4 from the one above.
        {"the ends nearer either", {{0, 4}, {5, 5}, {10, 6}}},
        {"the ends nearer either, the other way", {{0, 6}, {5, 5}, {10, 4}}},
    };
    const struct {
        const char* name;
        std::vector<Points> outlines;
        std::size_t owner;
    } orderCases[] = {
        {"below first", {below, above}, 0},
        {"above first", {above, below}, 0},
        {"after another", {far, above, below}, 1},
        {"around another", {below, far, above}, 0},
    };
    for (const auto& order : orderCases) {
        SCOPED_TRACE(order.name);
        const Path outline = strokes(order.outlines);
        for (const auto& each : strokeCases) {
            SCOPED_TRACE(each.name);
            const Path stroke = strokes({each.stroke});
            for (std::size_t held = 0; held < order.outlines.size(); ++held) {
                std::vector<bool> marks(order.outlines.size(), false);
                marks[held] = true;
                const Path kept = strokesOfKeptOutlines(stroke, outline, {.held = marks, .pieces = {}});
                EXPECT_EQ(kept.isEmpty(), held != order.owner) << held;
            }
        }
    }
}

// A stroke that runs along an outline, a hair off it, goes with that outline where at each of its points another one
// lies nearer: lines that start on it or cross it, as the lines of a string figure do.
TEST(StrokeAttributionTest, AStrokeGoesWithTheOutlineItRunsAlongPastOthersEndsAndCrossings) {
    std::vector<Points> outlines{{{0, 0}, {100, 0}}};
    for (const double x : {0.3, 10.3, 20.3, 30.3, 40.3, 50.3, 60.3, 70.3, 80.3, 90.3, 100.3})
        outlines.push_back({{x, -5}, {x, 5}});
    const Path outline = strokes(outlines);
    Points along;
    for (int x = 0; x <= 100; x += 10)
        along.push_back({double(x), 1});
    const Path stroke = strokes({along});
    for (std::size_t held = 0; held < outlines.size(); ++held) {
        std::vector<bool> marks(outlines.size(), false);
        marks[held] = true;
        EXPECT_EQ(strokesOfKeptOutlines(stroke, outline, {.held = marks, .pieces = {}}).isEmpty(), held != 0) << held;
    }
}

// Where the outline draws one line twice, the strokes that run along it go with each in turn, as a line style draws
// them in the outline's order: a share that keeps either draws one.
TEST(StrokeAttributionTest, StrokesAlongALineDrawnTwiceGoWithEachInTurn) {
    const Points line{{0, 0}, {50, 0}}, back{{50, 0}, {0, 0}}, other{{0, 20}, {50, 20}};
    const struct {
        const char* name;
        std::vector<Points> outlines;
    } cases[] = {
        {"one after the other", {line, line, other}},
        {"another between", {line, other, line}},
        {"drawn back", {line, other, back}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Path outline = strokes(each.outlines);
        // A stroke a hair off each outline, in the outline's order.
        std::vector<Points> along;
        for (const Points& drawn : each.outlines)
            along.push_back({{drawn.front().x, drawn.front().y + 0.5}, {drawn.back().x, drawn.back().y + 0.5}});
        const Path wobbled = strokes(along);
        for (std::size_t held = 0; held < each.outlines.size(); ++held) {
            std::vector<bool> marks(each.outlines.size(), false);
            marks[held] = true;
            const Path kept = strokesOfKeptOutlines(wobbled, outline, {.held = marks, .pieces = {}});
            EXPECT_EQ(kept.subpathCount(), 1u) << held;
        }
    }
}

TEST(StrokeAttributionTest, NoOutlineOrACancelledCallKeepsNothing) {
    const Path fill = strokes(hatches({5}));
    EXPECT_TRUE(strokesOfKeptOutlines(fill, Path{}, {.held = {}, .pieces = {}}).isEmpty());
    const Path outline = test::rectangles({{0, 0, 10, 10}, {20, 0, 10, 10}});
    EXPECT_TRUE(
        strokesOfKeptOutlines(fill, outline, {.held = {true, true}, .pieces = {}}, test::cancelledToken()).isEmpty());
}

}  // namespace
}  // namespace penloom
