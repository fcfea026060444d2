/*
 * Draws whole mazes through MazeEngine and checks the geometry: grid size, openings in the border,
 * walls and solution route. Walls and solution are separate drawings made from equal settings, so
 * the tests that compare them also rely on the render mode leaving the maze itself unchanged. Most
 * figures use a 200 by 100 rectangle with ten cells along the longer side, which makes straight
 * cells 20 points square. The last tests cover unusable input, which draws nothing, and huge
 * counts, which are capped.
 */
#include "Penloom/engines/maze/MazeEngine.h"
#include "Penloom/engines/maze/HexMazeLayout.h"
#include "Penloom/engines/maze/StraightMazeLayout.h"
#include "tests/support/PatternHelpers.h"

#include <climits>
#include <set>

namespace penloom {
namespace {

using namespace testing;
using platform::Path;
using platform::PathVerb;
using platform::Point;
using platform::Rect;
using test::draw;
using test::Points;

constexpr Rect kWide{0, 0, 200, 100};

MazeEngine maze(MazeType type, MazeRenderMode mode = MazeRenderMode::walls) {
    MazeEngine engine;
    engine.type = type;
    engine.renderMode = mode;
    engine.cellCount = 10;
    return engine;
}

// Two segments cross when the ends of each lie on opposite sides of the other, which makes the
// product of the two cross products negative. The small negative bound means that segments merely
// touching, or off by rounding, do not count. Both arguments need at least two points.
bool crosses(const Points& a, const Points& b) {
    const auto straddles = [](const Points& line, const Points& other) {
        const Point direction = line[1] - line[0];
        return cross(direction, other[0] - line[0]) * cross(direction, other[1] - line[0]) < -1e-9;
    };
    return straddles(a, b) && straddles(b, a);
}

TEST(MazeEngineTest, TheGridFollowsTheShapeOfTheRectangle) {
    // The count applies to the longer side and the shorter one follows the proportions: 9 cells
    // over 200 points leave 4.5 over 100, which becomes 5. A count of 1 is raised so that no side
    // falls below two cells.
    EXPECT_THAT(StraightMazeLayout(kWide, 10).size(), FieldsAre(10, 5));
    EXPECT_THAT(StraightMazeLayout({0, 0, 100, 200}, 9).size(), FieldsAre(5, 9));
    EXPECT_THAT(StraightMazeLayout({0, 0, 300, 100}, 1).size(), FieldsAre(2, 2));
    EXPECT_THAT(HexMazeLayout(kWide, 10).size(), FieldsAre(10, 5));
    EXPECT_THAT(HexMazeLayout({0, 0, 100, 200}, 10).size(), FieldsAre(3, 10));
    EXPECT_THAT(HexMazeLayout(kWide, 1).size(), FieldsAre(3, 2));
}

TEST(MazeEngineTest, TheBorderOpensAtCellsThatTouchIt) {
    // The border has 2 · (10 + 5) = 30 sides. Inside are 85 shared sides, and the 49 passages
    // joining 50 cells leave 36 of them closed, which is 9 · 4.
    constexpr std::size_t kClosedWallCount = 30 + 9 * 4;
    // Starts are fractions of the rectangle, and values outside 0 to 1 go to the nearest border
    // cell. A height of 0.5 falls in the third row, whose side runs from 40 to 60. A start in the
    // middle touches no border, so the exit is then the one opening.
    const struct {
        Point start;
        Points opening;
    } cases[] = {
        {{0, 0}, {{0, 0}, {20, 0}}},
        {{-3, 1e300}, {{0, 100}, {20, 100}}},
        {{0, 0.5}, {{0, 40}, {0, 60}}},
        {{1, 0.5}, {{200, 40}, {200, 60}}},
        {{0.5, 0.5}, {}},
    };
    for (const auto& [start, opening] : cases) {
        MazeEngine engine = maze(MazeType::straight);
        engine.startX = start.x;
        engine.startY = start.y;
        EXPECT_THAT(test::subpathVertices(draw(engine, kWide)),
                    AllOf(SizeIs(kClosedWallCount - (opening.empty() ? 1 : 2)), Not(Contains(opening)),
                          Not(Contains(Points{{180, 100}, {200, 100}}))));
    }
}

TEST(MazeEngineTest, HexagonalWallsAreDrawnOnceAndCentred) {
    const Path path = draw(maze(MazeType::hex), kWide);
    // 50 cells have 121 shared sides and 58 at the border; 49 passages and two openings are left out.
    EXPECT_EQ(path.subpathCount(), 121u + 58 - 49 - 2);
    // The width limits the size here and is used in full, while the rows are centred in the
    // height.
    EXPECT_NEAR(path.boundingBox().width, 200, 1e-9);
    EXPECT_NEAR(distance(path.boundingBox().center(), kWide.center()), 0, 1e-9);
}

TEST(MazeEngineTest, TheSolutionCrossesNoWall) {
    for (const MazeType type : platform::allCases<MazeType>()) {
        SCOPED_TRACE(platform::caseName(type));
        const std::vector<Points> walls = test::subpathVertices(draw(maze(type)));
        // The call to at(0) throws when no route was drawn, so a missing solution cannot pass as
        // one that crosses nothing.
        const Points route = test::subpathVertices(draw(maze(type, MazeRenderMode::solution))).at(0);
        for (std::size_t i = 1; i < route.size(); ++i)
            for (const Points& wall : walls)
                ASSERT_FALSE(crosses({route[i - 1], route[i]}, wall)) << "step " << i;
    }
}

TEST(MazeEngineTest, ThePolarSolutionRunsFromTheCentreToTheGapInTheRim) {
    MazeEngine engine = maze(MazeType::polar, MazeRenderMode::solution);
    engine.rings = 11;  // Each 4 points wide.
    const Points route = test::subpathVertices(draw(engine, kWide)).at(0);
    // Half the angle between two spokes, so the ray runs through the middle of the first sector.
    const Point direction = platform::unitVector(std::numbers::pi / engine.spokes);
    // The rim lies at radius 50 and the last ring is 4 wide, so the route ends in its middle at
    // 48.
    EXPECT_THAT((Points{route.front(), route.back()}),
                test::polylineNear({kWide.center() + 5 * direction, kWide.center() + 48 * direction}));

    engine.renderMode = MazeRenderMode::walls;
    // Carries the end of the route past the rim to radius 60; a wall closing the exit would cross
    // it.
    const Points gap{route.back(), kWide.center() + 60 * direction};
    for (const Points& wall : test::subpathVertices(draw(engine, kWide)))
        EXPECT_FALSE(crosses(gap, wall));
}

TEST(MazeEngineTest, SmoothingCurvesThroughTheSameCellCentres) {
    MazeEngine engine = maze(MazeType::straight, MazeRenderMode::solution);
    const Points route = test::subpathVertices(draw(engine, kWide)).at(0);
    // Centres of the first and last cell, half of 20 points in from the corners.
    EXPECT_EQ(route.front(), (Point{10, 10}));
    EXPECT_EQ(route.back(), (Point{190, 90}));
    engine.smoothLines = true;
    const Path curve = draw(engine, kWide);
    EXPECT_THAT(test::subpathVertices(curve), ElementsAre(route));
    // One cubic per step between neighbouring cells, so the curve passes through the same centres
    // and bends only between them.
    EXPECT_EQ(test::verbCount(curve, PathVerb::cubic), route.size() - 1);
}

TEST(MazeEngineTest, TheSeedAndTheAlgorithmDecideTheMaze) {
    for (const MazeType type : platform::allCases<MazeType>()) {
        std::set<std::uint64_t> digests;
        MazeEngine engine = maze(type);
        for (const MazeAlgorithm algorithm : platform::allCases<MazeAlgorithm>()) {
            // A seed and its negative must give different mazes, so the sign may not be dropped.
            for (const int seed : {7, -7}) {
                engine.algorithm = algorithm;
                engine.seed = seed;
                EXPECT_EQ(draw(engine), draw(engine));
                digests.insert(test::pathDigest(draw(engine)));
            }
        }
        // Off the straight grid, division falls back to the backtracker.
        EXPECT_THAT(digests, SizeIs(type == MazeType::straight ? 10 : 8)) << platform::caseName(type);
    }
}

TEST(MazeEngineTest, DegenerateInputDrawsNothing) {
    for (const MazeType type : platform::allCases<MazeType>()) {
        EXPECT_TRUE(draw(maze(type), {}).isEmpty());
        EXPECT_TRUE(draw(maze(type), {0, 0, test::kNaN, 10}).isEmpty());
        EXPECT_TRUE(maze(type).generatePath(kWide, test::cancelledToken()).isEmpty());
    }
    MazeEngine polar = maze(MazeType::polar);
    // Two rings are the fewest that draw anything, and two spokes are too few even with enough
    // rings.
    polar.rings = 1;
    EXPECT_TRUE(draw(polar).isEmpty());
    polar.rings = 2;
    EXPECT_FALSE(draw(polar).isEmpty());
    polar.spokes = 2;
    EXPECT_TRUE(draw(polar).isEmpty());

    MazeEngine noRoute = maze(MazeType::hex, MazeRenderMode::solution);
    // A NaN end matches no cell, so there is no route and the solution drawing stays empty.
    noRoute.endX = noRoute.endY = test::kNaN;
    EXPECT_TRUE(draw(noRoute).isEmpty());
}

TEST(MazeEngineTest, HugeCountsAreCapped) {
    // The counts are declared in MazeParameters, from which MazeEngine inherits them, so a single
    // member pointer type can select any of them.
    const auto drawn = [](MazeType type, int MazeParameters::*field, int count) {
        MazeEngine engine = maze(type);
        engine.*field = count;
        return draw(engine, {0, 0, 1000, 10});
    };
    // A count above the limit must draw the very same path as the limit itself, rather than
    // nothing.
    for (const auto& [type, field] : {std::pair{MazeType::straight, &MazeEngine::cellCount},
                                      {MazeType::hex, &MazeEngine::cellCount},
                                      {MazeType::polar, &MazeEngine::rings},
                                      {MazeType::polar, &MazeEngine::spokes}})
        EXPECT_EQ(drawn(type, field, INT_MAX), drawn(type, field, MazeEngine::kMaxCount));
}

}  // namespace
}  // namespace penloom
