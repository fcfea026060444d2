#include "Penloom/geometry/SubpathSelection.h"

#include "tests/support/PathHelpers.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using platform::Path;

/// One subpath with every kind of element at each of the given x.
Path numbered(const std::vector<double>& positions) {
    Path path;
    for (const double x : positions) {
        path.moveTo({x, 0});
        path.lineTo({x, 1});
        path.quadTo({x, 2}, {x, 3});
        path.cubicTo({x, 4}, {x, 5}, {x, 6});
        path.close();
    }
    return path;
}

const Path all = numbered({0, 1, 2, 3, 4, 5, 6, 7});

TEST(SubpathSelectionTest, DealsWholeSubpathsInTurn) {
    EXPECT_EQ(selectingSubpaths(all, 1, 3), numbered({1, 4, 7}));
    EXPECT_EQ(selectingSubpaths(all, 5, 1), all);
    EXPECT_TRUE(selectingSubpaths(all, 3, 3).isEmpty());
    EXPECT_TRUE(selectingSubpaths(all, -1, 3).isEmpty());
}

TEST(SubpathSelectionTest, ASeedAlwaysGivesTheSamePartition) {
    EXPECT_EQ(selectingSubpaths(all, 0, 3, UINT64_MAX), numbered({0, 2, 4, 5}));
    EXPECT_EQ(selectingSubpaths(all, 1, 3, UINT64_MAX), numbered({3, 6, 7}));
    EXPECT_EQ(selectingSubpaths(all, 2, 3, UINT64_MAX), numbered({1}));
}

/// A polyline through the given points.
Path through(std::initializer_list<platform::Point> points) {
    Path path;
    for (const platform::Point point : points)
        path.isEmpty() ? path.moveTo(point) : path.lineTo(point);
    return path;
}

// A part may hold runs of a subpath's segments, as a branch drawn on from the stroke it grows out of.
TEST(SubpathSelectionTest, APartHoldsWholeSubpathsAndRunsOfSegments) {
    Path figure = through({{0, 0}, {0, 1}, {0, 2}, {1, 3}, {2, 4}});
    figure.addPath(through({{5, 5}, {6, 6}}));
    Path part = through({{0, 1}, {0, 2}, {1, 3}});
    part.addPath(through({{5, 5}, {6, 6}}));
    const std::optional<HeldSubpaths> held = subpathsOfPart(part, figure);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->held, (std::vector<bool>{true, true}));
    EXPECT_EQ(held->pieces.at(0), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(held->piecesOf(1), nullptr);
    EXPECT_EQ(keepingHeld(figure, *held), part);
    // Every segment of a subpath held in runs is held whole.
    Path rest = through({{0, 0}, {0, 1}});
    rest.addPath(through({{1, 3}, {2, 4}}));
    rest.addPath(part);
    const std::optional<HeldSubpaths> everything = subpathsOfPart(rest, figure);
    ASSERT_TRUE(everything);
    EXPECT_EQ(everything->piecesOf(0), nullptr);
    EXPECT_EQ(keepingHeld(figure, *everything), figure);
    // A run drawn twice is held once.
    Path twice = part;
    twice.addPath(through({{0, 1}, {0, 2}}));
    EXPECT_FALSE(subpathsOfPart(twice, figure));
    EXPECT_FALSE(subpathsOfPart(through({{0, 1}, {0, 3}}), figure));
}

TEST(SubpathSelectionTest, AClosedSubpathCutBeforeItsCloseEndsWithALine) {
    Path square = through({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    square.close();
    const HeldSubpaths held{.held = {true}, .pieces = {{false, true, true, true}}};
    EXPECT_EQ(keepingHeld(square, held), through({{1, 0}, {1, 1}, {0, 1}, {0, 0}}));
}

// A share that outlines its own pieces holds the figure's segments that it draws, whichever way round and however it
// joins them, and none that the figure does not draw: two closed cells over a figure of their edges drawn as runs.
TEST(SubpathSelectionTest, APartHoldsTheSegmentsOfTheFigureThatItDrawsInEitherDirection) {
    // Three vertical cuts and the top and bottom runs of a strip of two cells, the middle cut drawn as a curve.
    Path figure = through({{0, 0}, {10, 0}, {20, 0}});
    figure.addPath(through({{0, 10}, {10, 10}, {20, 10}}));
    figure.addPath(through({{0, 0}, {0, 10}}));
    figure.moveTo({10, 0});
    figure.cubicTo({12, 3}, {8, 7}, {10, 10});
    // The left cell, closed, its right side the middle curve run backwards, and a side that the figure leaves out.
    Path closedCell;
    closedCell.moveTo({0, 0});
    closedCell.lineTo({0, 10});
    closedCell.lineTo({10, 10});
    closedCell.cubicTo({8, 7}, {12, 3}, {10, 0});
    closedCell.close();
    Path cell = closedCell;
    cell.addPath(through({{20, 0}, {20, 10}}));
    const std::optional<HeldSubpaths> held = segmentsOfPart(cell, figure);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->held, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(held->pieces.at(0), (std::vector<bool>{true, false}));
    EXPECT_EQ(held->pieces.at(1), (std::vector<bool>{true, false}));
    EXPECT_EQ(held->piecesOf(2), nullptr);
    EXPECT_EQ(held->piecesOf(3), nullptr);
    Path left = through({{0, 0}, {10, 0}});
    left.addPath(through({{0, 10}, {10, 10}}));
    left.addPath(through({{0, 0}, {0, 10}}));
    left.moveTo({10, 0});
    left.cubicTo({12, 3}, {8, 7}, {10, 10});
    EXPECT_EQ(keepingHeld(figure, *held), left);
    // Read the other way, the cell keeps its own outline, closed, and loses the side that the figure leaves out.
    const std::optional<HeldSubpaths> drawn = segmentsOfPart(figure, cell);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(keepingHeld(cell, *drawn), closedCell);
    EXPECT_FALSE(segmentsOfPart(through({{30, 0}, {40, 0}}), figure));
}

/// A closed polygon through the points, closed by a last side of its own.
Path closedThrough(std::initializer_list<platform::Point> points) {
    Path path = through(points);
    path.close();
    return path;
}

// Two squares that share a side: the second draws it again, wherever it lies in its outline. What is left of the
// second is one run from the end of the shared side round to its start, across the square's own first point.
TEST(SubpathSelectionTest, FirstDrawingsLeaveOutWhatIsDrawnAgainAndJoinWhatIsLeft) {
    const Path left = closedThrough({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const Path run = through({{10, 0}, {20, 0}, {20, 10}, {10, 10}});
    const struct {
        const char* name;
        Path right;
    } cases[] = {
        {"shared side first", closedThrough({{10, 10}, {10, 0}, {20, 0}, {20, 10}})},
        {"shared side between", closedThrough({{20, 0}, {20, 10}, {10, 10}, {10, 0}})},
        {"shared side closing", closedThrough({{10, 0}, {20, 0}, {20, 10}, {10, 10}})},
        // A last side back to the start, then a close that draws nothing, as puzzle pieces are drawn.
        {"closed again", closedThrough({{10, 10}, {10, 0}, {20, 0}, {20, 10}, {10, 10}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Path squares = left;
        squares.addPath(c.right);
        const std::optional<HeldSubpaths> first = firstDrawings(squares);
        ASSERT_TRUE(first);
        Path expected = left;
        expected.addPath(run);
        EXPECT_EQ(test::subpathVertices(keepingHeldJoined(squares, *first)), test::subpathVertices(expected));
    }
    // Nothing drawn twice, or drawn twice only as a dot.
    EXPECT_FALSE(firstDrawings(left));
    Path dots = through({{5, 5}, {5, 5}});
    dots.addPath(through({{5, 5}, {5, 5}}));
    EXPECT_FALSE(firstDrawings(dots));
    // A subpath drawn again goes; a line that begins over one drawn before keeps the rest.
    Path twice = left;
    twice.addPath(left);
    twice.addPath(through({{0, 20}, {5, 20}, {10, 20}}));
    twice.addPath(through({{5, 20}, {0, 20}, {0, 25}}));
    Path once = left;
    once.addPath(through({{0, 20}, {5, 20}, {10, 20}}));
    once.addPath(through({{0, 20}, {0, 25}}));
    EXPECT_EQ(keepingHeldJoined(twice, *firstDrawings(twice)), once);
}

// A figure that draws a segment twice is held twice only by a part that draws it twice; read the other way, a part
// keeps a segment only as often as the figure draws it.
TEST(SubpathSelectionTest, EachSegmentOfAPartStandsForOneOfTheFigure) {
    const Path side = through({{0, 0}, {0, 10}});
    Path twice = side;
    twice.addPath(through({{0, 10}, {0, 0}}));
    const std::optional<HeldSubpaths> once = segmentsOfPart(side, twice);
    ASSERT_TRUE(once);
    EXPECT_EQ(once->held, (std::vector<bool>{true, false}));
    EXPECT_EQ(segmentsOfPart(twice, twice)->held, (std::vector<bool>{true, true}));
    EXPECT_EQ(keepingHeld(twice, *segmentsOfPart(side, twice)), side);
}

}  // namespace
}  // namespace penloom
