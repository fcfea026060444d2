/*
 * Checks the mazes as graphs of numbered cells, without any drawing. Straight, hexagonal and polar
 * grids offer the same queries through MazeCellGraph, and the carvers open walls in them until the
 * cells are joined. Neighbour and edge order is part of what is fixed here, because carving and
 * route finding follow it and a stored seed must give the same maze again. Connection is judged by
 * solutionPath and the number of passages by allEdges with isOpen.
 */
#include "Penloom/engines/maze/HexMazeGrid.h"
#include "Penloom/engines/maze/MazeCarving.h"
#include "Penloom/engines/maze/PolarMazeGrid.h"
#include "Penloom/engines/maze/StraightMazeGrid.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using namespace testing;
using platform::CancellationToken;
using Cells = std::vector<int>;
using Edges = std::vector<MazeEdge>;

// The pointer has the type of carvePrim, so the table needs functions with exactly that signature.
// Kruskal takes no start cell and is wrapped in a lambda without captures, which converts to such
// a pointer.
struct Carver {
    const char* name;
    decltype(&carvePrim) carve;
};
// The order matters: the recorded mazes further down are matched to these entries by index.
constexpr Carver kCarvers[] = {
    {"backtracker", carveBacktracker},
    {"wilson", carveWilson},
    {"kruskal", [](MazeCellGraph& graph, int, std::span<const int> preVisited, SeededGenerator& random,
                   const CancellationToken& cancellation) { carveKruskal(graph, preVisited, random, cancellation); }},
    {"prim", carvePrim},
};
constexpr MazeGridSize kSizes[] = {{1, 1}, {2, 2}, {2, 9}, {9, 2}, {8, 7}};
constexpr int kSeedCount = 5;

Cells neighborsOf(const MazeCellGraph& graph, int cell) {
    const MazeNeighbors cells = graph.neighbors(cell);
    return {cells.begin(), cells.end()};
}

// Keeps the order of allEdges, so results can be compared with a literal list.
Edges passages(const MazeCellGraph& graph) {
    Edges edges = graph.allEdges();
    std::erase_if(edges, [&](MazeEdge edge) { return !graph.isOpen(edge.lowCell, edge.highCell); });
    return edges;
}

// Works on a copy and seeds a new generator per call, so the caller's grid keeps its walls and
// calls do not influence one another.
template <typename Grid>
Grid carved(Grid grid, const Carver& carver, int seed, int start = 0, const Cells& preVisited = {}) {
    SeededGenerator random(seed);
    carver.carve(grid, start, preVisited, random, CancellationToken::never());
    return grid;
}

void expectConnected(const MazeCellGraph& graph) {
    // Reaching each cell from cell 0 is enough, since an open passage works in both directions.
    // Cell 0 itself counts because its route is the single cell.
    for (int cell = 0; cell < graph.cellCount(); ++cell)
        EXPECT_THAT(graph.solutionPath(0, cell), Not(IsEmpty())) << "cell " << cell;
}

// A connected graph with one passage fewer than cells has no cycle.
void expectSpanningTree(const MazeCellGraph& graph) {
    expectConnected(graph);
    EXPECT_THAT(passages(graph), SizeIs(graph.cellCount() - 1));
}

TEST(MazeCellGraphTest, NeighboursAndEdgesComeInTheirFixedOrder) {
    // Up, down, left, right in rows of three cells.
    EXPECT_EQ(neighborsOf(StraightMazeGrid({3, 3}), 4), (Cells{1, 7, 3, 5}));
    EXPECT_EQ(neighborsOf(HexMazeGrid({3, 3}), 0), (Cells{1, 3}));
    // Clockwise from the upper right with row 0 on top: 1, 4, 7, 6, then no cell on the left, then
    // 0. The odd row sits half a cell to the right.
    EXPECT_EQ(neighborsOf(HexMazeGrid({3, 3}), 3), (Cells{1, 4, 7, 6, 0}));
    EXPECT_EQ(neighborsOf(PolarMazeGrid(3, 4), 5), (Cells{6, 4, 9, 1}));
    // Next and previous in the ring, then outwards and inwards. Cell 4 is the first of its ring of
    // four, so its previous cell wraps round to 7.
    EXPECT_EQ(neighborsOf(PolarMazeGrid(3, 4), 4), (Cells{5, 7, 8, 0}));
    EXPECT_EQ(StraightMazeGrid({2, 2}).allEdges(), (Edges{{0, 2}, {0, 1}, {1, 3}, {2, 3}}));
}

TEST(MazeCellGraphTest, RemovingAWallOpensThatPassageAloneInBothDirections) {
    const auto check = [](const auto& closed) {
        for (const MazeEdge edge : closed.allEdges()) {
            auto grid = closed;
            // Passing the higher cell first shows that the order of the arguments does not matter.
            grid.removeWall(edge.highCell, edge.lowCell);
            EXPECT_EQ(passages(grid), Edges{edge});
            EXPECT_TRUE(grid.isOpen(edge.highCell, edge.lowCell));
        }
    };
    check(StraightMazeGrid({2, 3}));
    check(HexMazeGrid({3, 3}));
    check(PolarMazeGrid(3, 3));
}

TEST(MazeCellGraphTest, OnlyHexagonsAtTheBorderHaveABoundarySide) {
    const HexMazeGrid grid({3, 3});
    EXPECT_EQ(grid.firstBoundarySide(0), 0);
    // Sides are numbered in the same order as the neighbours, so the missing left neighbour of
    // cell 3 is side 4.
    EXPECT_EQ(grid.firstBoundarySide(3), 4);
    EXPECT_EQ(grid.firstBoundarySide(4), std::nullopt);
}

TEST(MazeCellGraphTest, FixedPassagesOpenTheCentreAndTheApproachToTheExit) {
    PolarMazeGrid grid(5, 3);
    grid.openFixedPassages();
    // With three spokes, cells 0 to 2 form the centre and are fully joined. The route 1, 4, 3, 6
    // leads out of it, and 9 to 12 joins the last two rings.
    EXPECT_EQ(passages(grid), (Edges{{0, 1}, {0, 2}, {1, 2}, {1, 4}, {3, 4}, {3, 6}, {9, 12}}));
}

TEST(MazeCarvingTest, EveryAlgorithmCarvesASpanningTreeOfEveryGraph) {
    for (const Carver& carver : kCarvers) {
        for (int seed = 0; seed < kSeedCount; ++seed) {
            SCOPED_TRACE(Message() << carver.name << ", seed " << seed);
            for (const MazeGridSize size : kSizes) {
                expectSpanningTree(carved(StraightMazeGrid(size), carver, seed));
                expectSpanningTree(carved(HexMazeGrid(size), carver, seed));
            }
            expectSpanningTree(carved(PolarMazeGrid(5, 7), carver, seed));
        }
    }
}

TEST(MazeCarvingTest, RecursiveDivisionLeavesASpanningTree) {
    for (const MazeGridSize size : kSizes) {
        for (int seed = 0; seed < kSeedCount; ++seed) {
            StraightMazeGrid grid(size);
            SeededGenerator random(seed);
            grid.divide(random);
            expectSpanningTree(grid);
        }
    }
}

// Saved documents hold only the seed, so these mazes must never change.
TEST(MazeCarvingTest, ASeedGivesTheSameMazeInEveryRelease) {
    constexpr int kSeed = 42;
    // Writes one character per edge, 24 for a 4 by 4 grid; a spanning tree leaves 15 dots and 9
    // walls.
    const auto wallsOf = [](const MazeCellGraph& graph) {
        std::string walls;
        for (const auto [low, high] : graph.allEdges())
            walls += graph.isOpen(low, high) ? '.' : '#';
        return walls;
    };
    const char* const expected[] = {"#..#.....##.#.#..#.#...#", "..##.#..##..#...#..#.#..", "#.#.....#.#.#......####.",
                                    "....#..##..###....#.##.."};
    StraightMazeGrid grid({4, 4});
    for (std::size_t i = 0; i < std::size(kCarvers); ++i)
        EXPECT_EQ(wallsOf(carved(grid, kCarvers[i], kSeed)), expected[i]) << kCarvers[i].name;
    SeededGenerator random(kSeed);
    // The carvers above worked on copies, so this grid is still as it was built.
    grid.divide(random);
    EXPECT_EQ(wallsOf(grid), ".#.......####..#.#.#.#..");
}

TEST(MazeCarvingTest, APolarMazeIsConnectedAroundItsPreVisitedCentre) {
    const Cells center{0, 1, 2, 3, 4};
    for (const Carver& carver : kCarvers) {
        SCOPED_TRACE(carver.name);
        PolarMazeGrid grid(4, 5);
        // An edge whose higher cell is at least 5 touches a cell outside the centre, so no passage
        // between two pre-visited cells may be opened.
        EXPECT_THAT(passages(carved(grid, carver, 1, 5, center)), Each(Field(&MazeEdge::highCell, Ge(5))));
        grid.openFixedPassages();
        // Connection is expected but not a tree, because the opened centre ring already holds a
        // loop.
        expectConnected(carved(grid, carver, 1, 5, center));
    }
}

TEST(MazeCarvingTest, CancelledCarvingOpensNothing) {
    for (const Carver& carver : kCarvers) {
        StraightMazeGrid grid({4, 4});
        SeededGenerator random(1);
        carver.carve(grid, 0, {}, random, test::cancelledToken());
        EXPECT_THAT(passages(grid), IsEmpty()) << carver.name;
    }
}

TEST(MazeCellGraphTest, TheSolutionIsTheFirstOfTheShortestRoutes) {
    StraightMazeGrid grid({2, 2});
    EXPECT_THAT(grid.solutionPath(0, 3), IsEmpty());
    EXPECT_EQ(grid.solutionPath(2, 2), Cells{2});
    for (const auto [low, high] : grid.allEdges())
        grid.removeWall(low, high);
    EXPECT_EQ(grid.solutionPath(0, 1), (Cells{0, 1}));
    // Both 0, 1, 3 and 0, 2, 3 are shortest. The cell below comes before the cell to the right in
    // the neighbour order, so the route through 2 wins.
    EXPECT_EQ(grid.solutionPath(0, 3), (Cells{0, 2, 3}));
}

}  // namespace
}  // namespace penloom
