/*
 * Checks how a city's cells are turned into buildings. Each cell gets its own seed from the layout
 * seed and its position, and its draws come in a fixed order, so one cell's choices do not disturb
 * another's. The tests replay those draws with a separate generator, or set weights to zero so
 * that only one outcome is possible. The weighted pick beneath these choices is tested first,
 * because the number of draws it takes is part of that order.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/shapes/CityscapeLayout.h"
#include "Penloom/engines/shapes/WeightedPick.h"

#include <gtest/gtest.h>

#include <limits>

namespace penloom {
namespace {

/// A layout of 1 × 1 flat buildings without doors, whose draws per cell are the skip, the footprint, the height
/// and the roof pick.
CityscapeLayout plainLayout(std::int64_t n, std::int64_t seed) {
    CityscapeLayout layout;
    layout.gridSize = n;
    layout.minHeight = 1;
    layout.maxHeight = 6;
    layout.footprintMix = {1, 0, 0, 0};
    layout.roofMix = {1, 0, 0, 0, 0};
    layout.doorMix = {0, 0, 0, 0, 0};
    layout.seed = seed;
    return layout;
}

TEST(WeightedPickTest, DrawsOnceWhenAWeightIsPositiveAndNeverChoosesANegativeOne) {
    SeededGenerator generator(7);
    EXPECT_EQ(weightedPick<int>({{1, 0}, {2, -1}, {3, 0}}, generator), std::nullopt);
    // With no positive weight the generator must stay untouched; the pick after it must advance it
    // by exactly one step, even though only one choice is possible.
    EXPECT_EQ(generator, SeededGenerator(7));
    EXPECT_EQ(weightedPick<int>({{1, 0}, {2, 2}, {3, 0}}, generator), 2);
    SeededGenerator once(7);
    once.next();
    EXPECT_EQ(generator, once);
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(weightedPick<int>({{1, -5}, {2, std::numeric_limits<double>::quiet_NaN()}, {3, 1}}, generator), 1);
}

TEST(CityscapeLayoutTest, CellSeedsFollowTheDiagonalNumbering) {
    struct Case {
        std::int64_t row, column, added;
    };
    // Cells are numbered along diagonals: with d = row + column, the added value is d * (d + 1) /
    // 2 + column. For row 2, column 3 that is 15 + 3 = 18. No two cells share a number.
    for (const Case c : {Case{0, 0, 0}, {0, 1, 2}, {1, 0, 1}, {2, 3, 3 + 15}}) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        EXPECT_EQ(CityscapeLayout::cellSeed(5, c.row, c.column), 5 * 1000003 + c.added);
    }
    // Wraps instead of overflowing.
    const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    // The expected value is computed unsigned, where overflow is defined. Multiplying 2^63 by an
    // odd number gives 2^63 again modulo 2^64, so the result is lowest + 2.
    EXPECT_EQ(CityscapeLayout::cellSeed(lowest, 0, 1),
              static_cast<std::int64_t>(static_cast<std::uint64_t>(lowest) * 1000003 + 2));
}

TEST(CityscapeLayoutTest, EachCellDrawsFromItsOwnGeneratorInTheFixedOrder) {
    const CityscapeLayout layout = plainLayout(3, 11);
    const auto buildings = layout.buildings();
    ASSERT_EQ(buildings.size(), 9u);
    for (const CityscapeBuilding& building : buildings) {
        const auto i = static_cast<std::int64_t>(building.originX);
        const auto j = static_cast<std::int64_t>(building.originZ);
        SeededGenerator generator(CityscapeLayout::cellSeed(11, i, j));
        generator.next();  // skip draw
        // The pick takes a draw although only one footprint has weight; leaving it out would shift
        // the height.
        generator.next();  // footprint pick
        // The upper bound is exclusive, so 7 stands for a maxHeight of 6.
        const std::int64_t floors = generator.nextInt(std::int64_t{1}, std::int64_t{7});
        EXPECT_EQ(building.height, static_cast<double>(floors));
        EXPECT_EQ(building.cellSeed, CityscapeLayout::cellSeed(11, i, j));
        EXPECT_EQ(building.roof, BuildingRoof::flat);
        EXPECT_FALSE(building.door);
    }
}

TEST(CityscapeLayoutTest, SkipChanceEmptiesCells) {
    CityscapeLayout layout = plainLayout(5, 3);
    layout.skipProbability = 0;
    EXPECT_EQ(layout.buildings().size(), 25u);
    layout.skipProbability = 1;
    EXPECT_TRUE(layout.buildings().empty());
}

TEST(CityscapeLayoutTest, BlocksThatDoNotFitFallBackToOneCellOrNone) {
    struct Case {
        double oneByOne;
        std::size_t buildings;
    };
    // 3 × 3 blocks on a 4 × 4 grid: one fits at the corner; every other free cell falls back.
    for (const Case c : {Case{1e-9, 1 + 7}, {0, 1}}) {
        SCOPED_TRACE(c.oneByOne);
        CityscapeLayout layout = plainLayout(4, 1);
        layout.footprintMix = {c.oneByOne, 0, 0, 1};
        const auto buildings = layout.buildings();
        ASSERT_EQ(buildings.size(), c.buildings);
        EXPECT_EQ(buildings.front().footprint, (CityscapeFootprint{3, 3}));
        for (std::size_t k = 1; k < buildings.size(); ++k)
            EXPECT_EQ(buildings[k].footprint, (CityscapeFootprint{1, 1}));
    }
}

TEST(CityscapeLayoutTest, FootprintsNeverOverlapAndStayInsideTheGrid) {
    CityscapeLayout layout = plainLayout(12, 99);
    layout.footprintMix = {1, 1, 1, 1};
    layout.roofMix = {1, 1, 1, 1, 1};
    layout.doorMix = {1, 1, 1, 1, 1};
    std::vector<int> covered(144, 0);
    for (const CityscapeBuilding& b : layout.buildings()) {
        for (std::int64_t r = 0; r < b.footprint.cellsX; ++r) {
            for (std::int64_t c = 0; c < b.footprint.cellsZ; ++c) {
                const auto i = static_cast<std::int64_t>(b.originX) + r;
                const auto j = static_cast<std::int64_t>(b.originZ) + c;
                // Checked before the index is formed, as a block past the edge would count in the
                // wrong cell or outside the vector.
                ASSERT_LT(i, 12);
                ASSERT_LT(j, 12);
                ++covered[static_cast<std::size_t>(i * 12 + j)];
            }
        }
        EXPECT_GE(b.height, 1);
        EXPECT_LE(b.height, 6);
    }
    for (const int count : covered)
        EXPECT_EQ(count, 1);
}

TEST(CityscapeLayoutTest, OnlyDoubleDoorsWhenOnlyTheirWeightIsPositive) {
    CityscapeLayout layout = plainLayout(4, 8);
    // The first three weights choose the position and the last two choose between single and
    // double, so only a double door on the right is possible.
    layout.doorMix = {0, 0, 1, 0, 1};
    for (const CityscapeBuilding& b : layout.buildings()) {
        ASSERT_TRUE(b.door);
        EXPECT_TRUE(b.door->isDouble);
        EXPECT_EQ(b.door->position, CityscapeDoorPosition::right);
    }
}

TEST(CityscapeLayoutTest, SquareRoofsOrientByACoinAndLongOnesByTheirSide) {
    CityscapeLayout layout = plainLayout(6, 21);
    layout.footprintMix = {0, 1, 0, 0};
    layout.roofMix = {0, 1, 0, 0, 0};
    for (const CityscapeBuilding& b : layout.buildings()) {
        // The ridge runs along the longer side: more cells in x than in z must give gabledX, whose
        // ridge is parallel to x.
        if (b.footprint.cellsX > b.footprint.cellsZ) {
            EXPECT_EQ(b.roof, BuildingRoof::gabledX);
        } else if (b.footprint.cellsX < b.footprint.cellsZ) {
            EXPECT_EQ(b.roof, BuildingRoof::gabledZ);
        }
    }
}

}  // namespace
}  // namespace penloom
