/*
 * Checks which subpaths count as fillable shapes and how many vertices they keep. The list of
 * shapes and the yes-or-no query are tested on the same paths, since they must agree.
 */
#include "Penloom/styles/fills/FillShapes.h"

#include "tests/styles/StyleFixtures.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using platform::Path;
using test::pathThrough;

Path closed(const test::Points& points) {
    Path path;
    path.addLines(points, true);
    return path;
}

TEST(FillShapesTest, ShapesAreClosedOrNearlySo) {
    struct Case {
        const char* name;
        Path path;
        std::vector<std::size_t> vertexCounts;
    };
    // A closed line of two points encloses nothing and is dropped. An end within 2 points of the
    // start counts as closed, 2.1 does not; the sample page's open wave adds no shape.
    const Case cases[] = {
        {"empty", {}, {}},
        {"rectangle", test::rectangles({{0, 0, 9, 9}}), {4}},
        {"closed line", closed({{0, 0}, {9, 9}}), {}},
        {"gap of 2", pathThrough({{{0, 0}, {9, 0}, {9, 9}, {0, 2}}}), {4}},
        {"gap of 2.1", pathThrough({{{0, 0}, {9, 0}, {9, 9}, {0, 2.1}}}), {}},
        {"before an open stroke", pathThrough({{{0, 0}, {9, 0}, {0, 1}}, {{20, 0}, {30, 0}, {30, 9}}}), {3}},
        {"curves", test::samplePage(), {97, 10, 97}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::size_t> vertexCounts;
        for (const Polygon& shape : closedPolylines(c.path))
            vertexCounts.push_back(shape.size());
        EXPECT_EQ(vertexCounts, c.vertexCounts);
        EXPECT_EQ(pathHasClosedSubpath(c.path), !c.vertexCounts.empty());
    }
}

// Closing returns the pen to (1, 1), so the lines that follow without a move start there. The
// two-point subpath before them is dropped.
TEST(FillShapesTest, AShapeAfterACloseBeginsAtTheSameStart) {
    Path path = closed({{1, 1}, {9, 9}});
    path.lineTo({-9, 1});
    path.lineTo({1, -9});
    path.close();
    EXPECT_THAT(closedPolylines(path), test::polylinesNear({{{1, 1}, {-9, 1}, {1, -9}}}));
    EXPECT_TRUE(pathHasClosedSubpath(path));
}

TEST(FillShapesTest, LargeShapesAreThinnedEvenly) {
    const Path path = test::star({}, 100, 100, 1000);
    const Polygon shape = reducedClosedPolylines(path).at(0);
    ASSERT_EQ(shape.size(), 400u);
    // Vertex i comes from 1000 / 400 = 2.5 times i, rounded down: 1 gives 2, and 399 gives 997.
    EXPECT_EQ(shape[1], path.points()[2]);
    EXPECT_EQ(shape[399], path.points()[997]);
}

}  // namespace
}  // namespace penloom
