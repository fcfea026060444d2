#include "Penloom/geometry/SubpathSelection.h"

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

}  // namespace
}  // namespace penloom
