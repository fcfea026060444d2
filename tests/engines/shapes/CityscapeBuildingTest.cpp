/*
 * Checks the geometry of a single building in cell units, with y as height, and the hatch lines
 * used for shading. A small builder makes a box with a given roof, and the tests compare its
 * corners, door and window segments with values worked out by hand. Roof corners are appended
 * after the eight box corners, so the index tables for edges and faces depend on that order. The
 * hatching test stands apart and uses plain 2D polygons.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/shapes/CityscapeBuilding.h"
#include "Penloom/engines/shapes/HatchLines.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

CityscapeBuilding building(BuildingRoof roof, std::int64_t cellsX, std::int64_t cellsZ, double height = 2,
                           double spacing = 0) {
    CityscapeBuilding b;
    b.footprint = {cellsX, cellsZ};
    b.height = height;
    b.roof = roof;
    b.spacing = spacing;
    return b;
}

void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

TEST(CityscapeBuildingTest, AFlatBoxHasItsEightCornersInTableOrder) {
    const auto corners = building(BuildingRoof::flat, 1, 1).corners();
    // The positions in this list matter: edges and faces refer to corners by index. The top
    // corners are 2, 4, 6 and 7.
    const Vector3 expected[] = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 1}, {1, 2, 0}, {1, 0, 1}, {0, 2, 1}, {1, 2, 1}};
    ASSERT_EQ(corners.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        expectNear(corners[i], expected[i]);
}

TEST(CityscapeBuildingTest, RidgePointsFollowTheRiseAndTheHipInset) {
    struct Case {
        const char* name;
        CityscapeBuilding building;
        std::vector<Vector3> ridge;
    };
    // The rise follows the side across the ridge: 0.75 for a side of 1 and 1.25 for a side of 2,
    // added to the height of 2. The hipped 3x1 roof therefore rises no more than the 1x1 gable. In
    // the spaced case the walls end at 2 * 0.5 = 1 and the ridge at 1 + 1.25 * 0.5 = 1.625.
    const Case cases[] = {
        {"gabled 1x1", building(BuildingRoof::gabledX, 1, 1), {{0, 2.75, 0.5}, {1, 2.75, 0.5}}},
        {"hipped 2x2", building(BuildingRoof::hippedX, 2, 2), {{0.75, 3.25, 1}, {1.25, 3.25, 1}}},
        {"hipped 3x1", building(BuildingRoof::hippedX, 3, 1), {{0.5, 2.75, 0.5}, {2.5, 2.75, 0.5}}},
        {"hipped z 1x3", building(BuildingRoof::hippedZ, 1, 3), {{0.5, 2.75, 0.5}, {0.5, 2.75, 2.5}}},
        {"pyramid 2x3", building(BuildingRoof::pyramid, 2, 3), {{1, 3.5, 1.5}}},
        // s = 1/2 halves every measure and leaves a quarter cell on each side.
        {"gabled z spaced", building(BuildingRoof::gabledZ, 2, 2, 2, 0.5), {{1, 1.625, 0.5}, {1, 1.625, 1.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto corners = c.building.corners();
        // Ends the test on a wrong count, since the ridge is read from index 8 on.
        ASSERT_EQ(corners.size(), 8 + c.ridge.size());
        for (std::size_t i = 0; i < c.ridge.size(); ++i)
            expectNear(corners[8 + i], c.ridge[i]);
    }
    EXPECT_DOUBLE_EQ(roofRise(BuildingRoof::pyramid, 2, 3), 1.5);
    // A shed is high along x0 (shedX) or z0 (shedZ).
    const auto shedX = building(BuildingRoof::shedX, 1, 1).corners();
    // Corners 2 and 6 are the top corners at x = 0 and carry the rise of 0.75; corner 4, at x = 1,
    // stays at the wall height.
    EXPECT_DOUBLE_EQ(shedX[2].y, 2.75);
    EXPECT_DOUBLE_EQ(shedX[6].y, 2.75);
    EXPECT_DOUBLE_EQ(shedX[4].y, 2);
}

TEST(CityscapeBuildingTest, DoorsKeepTheirMarginsAndCentreWhenTheWallIsTooShort) {
    CityscapeBuilding single = building(BuildingRoof::flat, 1, 1);
    single.door = CityscapeDoor{CityscapeDoorPosition::left, false, true};
    const auto span = single.doorSpan();
    ASSERT_TRUE(span);
    // A margin of 0.2 and a width of 0.3 put the single door at 0.2 to 0.5 of the wall.
    EXPECT_NEAR(span->first, 0.2, 1e-12);
    EXPECT_NEAR(span->second, 0.5, 1e-12);
    const auto segments = single.doorSegments();
    ASSERT_EQ(segments.size(), 3u);
    expectNear(segments[0].start, {0.2, 0.6, 1});  // lintel
    expectNear(segments[0].end, {0.5, 0.6, 1});
    expectNear(segments[1].start, {0.2, 0, 1});

    // A double door 0.6 wide with margins 0.2 does not fit 0.6 of a wall with s = 0.4: it is centred.
    CityscapeBuilding narrow = building(BuildingRoof::flat, 1, 1, 2, 0.4);
    narrow.door = CityscapeDoor{CityscapeDoorPosition::right, true, false};
    const auto centred = narrow.doorSpan();
    ASSERT_TRUE(centred);
    // The span is measured from the wall's own start, so the middle of a wall 0.6 long is 0.3.
    EXPECT_NEAR((centred->first + centred->second) / 2, 0.3, 1e-12);
    EXPECT_EQ(narrow.doorSegments().size(), 6u);
    EXPECT_TRUE(building(BuildingRoof::flat, 1, 1).doorSegments().empty());
}

TEST(CityscapeBuildingTest, WindowsFollowTheMixAndLeaveTheDoorFree) {
    struct Case {
        const char* name;
        CityscapeWindowMix mix;
        double height;
        std::size_t segments;
    };
    // The counts multiply floors, wall cells, windows per cell and four segments per window. A 2
    // by 1 building shows 2 + 1 wall cells, so three floors with both windows give 3 * 3 * 2 * 4 =
    // 72. A height of 0.5 still counts as one floor.
    const Case cases[] = {
        {"no weights", {0, 0, 0, 0, 1}, 3, 0},
        {"both everywhere", {0, 0, 0, 1, 0}, 3, 3 * (2 + 1) * 2 * 4},
        {"below one floor", {0, 0, 0, 1, 0}, 0.5, 1 * 3 * 2 * 4},
        {"left only", {0, 1, 0, 0, 1}, 2, 2 * 3 * 1 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(building(BuildingRoof::flat, 2, 1, c.height).windowSegments(c.mix).size(), c.segments);
    }
    // A centred double door (0.2 … 0.8) with its margin of 0.1 cell covers both ground-floor windows of its wall;
    // the upper floor and the other wall keep theirs.
    CityscapeBuilding withDoor = building(BuildingRoof::flat, 1, 1);
    withDoor.door = CityscapeDoor{CityscapeDoorPosition::center, true, true};
    const CityscapeWindowMix both{0, 0, 0, 1, 0};
    const auto segments = withDoor.windowSegments(both);
    // Two floors on two walls with two windows each make eight windows; the door removes two,
    // which leaves six of four segments.
    EXPECT_EQ(segments.size(), (2 + 2 + 2) * 4u);
    for (const Segment3& s : segments) {
        // With no spacing the door's wall lies exactly at z = 1, so the exact comparison works.
        // What remains there must start above the lintel at 0.6.
        if (s.start.z == 1) {
            EXPECT_GT(s.start.y, 0.6);
        }
    }
}

TEST(CityscapeBuildingTest, WindowsDrawFromTheCellSeed) {
    CityscapeBuilding a = building(BuildingRoof::flat, 3, 3, 6);
    CityscapeBuilding b = a;
    b.cellSeed = 12345;
    const CityscapeWindowMix mix{1, 1, 1, 1, 0.5};
    // Equal results from two calls show that drawing windows starts from cellSeed each time and
    // leaves no state behind.
    EXPECT_EQ(a.windowSegments(mix), a.windowSegments(mix));
    EXPECT_NE(a.windowSegments(mix), b.windowSegments(mix));
}

TEST(CityscapeBuildingTest, EveryFaceAndEdgeUsesCornersTheRoofHas) {
    // Relies on the enumerators running from 0 without gaps and on pyramid being the last; a roof
    // added after it would not be visited.
    for (int r = 0; r <= static_cast<int>(BuildingRoof::pyramid); ++r) {
        const auto roof = static_cast<BuildingRoof>(r);
        SCOPED_TRACE(r);
        const auto count = static_cast<int>(building(roof, 2, 1).corners().size());
        for (const auto& [i, j] : visibleEdges(roof)) {
            EXPECT_LT(i, count);
            EXPECT_LT(j, count);
        }
        for (const auto faces : {leftFaces(roof), rightFaces(roof)})
            for (const auto& face : faces)
                for (const int index : face)
                    EXPECT_LT(index, count);
    }
}

TEST(HatchLinesTest, LinesStandAtWholeMultiplesOfTheSpacing) {
    const std::vector<platform::Point> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::vector<Segment> lines;
    hatchLines(square, 0, 5, lines);
    // The lines at y = 0, 5 and 10 include the two that run along the square's edges.
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(lines[k].start.y, 5.0 * static_cast<double>(k), 1e-12);
        EXPECT_NEAR(lines[k].end.y, 5.0 * static_cast<double>(k), 1e-12);
        EXPECT_NEAR(lines[k].start.x, 0, 1e-12);
        EXPECT_NEAR(lines[k].end.x, 10, 1e-12);
    }
    // Spacings that are zero, negative or NaN give no lines, and neither does 0.001, which would
    // need about 10,000 lines across this square.
    for (const double spacing : {0.001, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        std::vector<Segment> none;
        hatchLines(square, 0, spacing, none);
        EXPECT_TRUE(none.empty()) << spacing;
    }
    std::vector<Segment> unbounded;
    // Finite, yet multiplied by a coordinate of 10 it exceeds the largest double; the result must
    // be no lines at all.
    hatchLines(square, 1e308, 5, unbounded);
    EXPECT_TRUE(unbounded.empty());
}

}  // namespace
}  // namespace penloom
