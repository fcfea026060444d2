/*
 * Checks which algorithms each maze type offers, how a menu index becomes an algorithm, and what a
 * change of type does to the chosen one. An index counts within the list of its own type, so the
 * same number can mean different algorithms.
 */
#include "Penloom/inspector/model/MazeSectionRows.h"

#include "Penloom/patterns/maze/MazeConfig.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using enum MazeAlgorithm;

TEST(MazeSectionRowsTest, RecursiveDivisionIsOfferedOnTheStraightGridOnly) {
    EXPECT_EQ(MazeSectionRows::algorithms(MazeType::straight),
              (std::vector{recursiveBacktracker, recursiveDivision, wilson, kruskal, prim}));
    for (const MazeType type : {MazeType::hex, MazeType::polar})
        EXPECT_EQ(MazeSectionRows::algorithms(type), (std::vector{recursiveBacktracker, wilson, kruskal, prim}));
}

TEST(MazeSectionRowsTest, APlaceThatTheGridsMenuDoesNotHaveGivesNoAlgorithm) {
    // The straight grid has five entries and the others four, without recursiveDivision. Index 1
    // is therefore recursiveDivision on straight but wilson on hex, and index 4 is prim on
    // straight but past the end on hex and polar. Negative indices give nothing as well.
    const struct {
        MazeType type;
        int index;
        std::optional<MazeAlgorithm> algorithm;
    } cases[] = {
        {MazeType::straight, 1, recursiveDivision},
        {MazeType::hex, 1, wilson},
        {MazeType::straight, 4, prim},
        {MazeType::polar, 3, prim},
        {MazeType::hex, 4, std::nullopt},
        {MazeType::polar, 4, std::nullopt},
        {MazeType::straight, 5, std::nullopt},
        {MazeType::straight, -1, std::nullopt},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(MazeSectionRows::algorithmAt(entry.type, entry.index), entry.algorithm)
            << platform::caseName(entry.type) << " " << entry.index;
}

TEST(MazeSectionRowsTest, LeavingTheStraightGridReplacesOnlyRecursiveDivision) {
    // An algorithm that the new type also offers is kept. Only recursiveDivision has to give way
    // on hex and polar, to recursiveBacktracker, the first entry of their lists.
    const struct {
        MazeAlgorithm before;
        MazeType type;
        MazeAlgorithm after;
    } cases[] = {
        {recursiveDivision, MazeType::hex, recursiveBacktracker},
        {recursiveDivision, MazeType::polar, recursiveBacktracker},
        {recursiveDivision, MazeType::straight, recursiveDivision},
        {wilson, MazeType::polar, wilson},
        {prim, MazeType::hex, prim},
    };
    for (const auto& entry : cases) {
        MazeConfig config;
        config.algorithm = entry.before;
        // These two fields have no part in the choice, and are set so that the checks below can
        // tell whether withType carries them over.
        config.cellCount = 33;
        config.seed = 5;
        const MazeConfig moved = MazeSectionRows::withType(config, entry.type);
        EXPECT_EQ(moved.type, entry.type);
        EXPECT_EQ(moved.algorithm, entry.after)
            << platform::caseName(entry.before) << " " << platform::caseName(entry.type);
        EXPECT_EQ(moved.cellCount, 33);
        EXPECT_EQ(moved.seed, 5);
    }
}

}  // namespace
}  // namespace penloom
