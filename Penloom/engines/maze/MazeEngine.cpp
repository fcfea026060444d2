/*
 * Turns the parameters into a path in three steps: a layout and a grid of matching size are set
 * up, the grid is carved, and either its walls or its solution is drawn. Straight and hex mazes
 * share one template, while polar mazes have fixed ends and a central room and so take their own
 * way. The grid holds the passages between the steps, and the layout alone knows coordinates.
 */
#include "Penloom/engines/maze/MazeEngine.h"

#include "Penloom/engines/maze/HexMazeLayout.h"
#include "Penloom/engines/maze/MazeCarving.h"
#include "Penloom/engines/maze/PolarMazeLayout.h"
#include "Penloom/engines/maze/StraightMazeLayout.h"
#include "Penloom/geometry/Polyline.h"
#include "Penloom/geometry/SmoothCurve.h"
#include "platform/base/Conversion.h"

#include <numeric>

namespace penloom {

using platform::CancellationToken;
using platform::Path;
using platform::Rect;

namespace {

// The generator is seeded anew for each maze, so equal parameters and an equal grid size repeat
// the same draws.
template <typename Grid>
void carve(const MazeParameters& maze, Grid& grid, int start, std::span<const int> preVisited,
           const CancellationToken& cancellation) {
    SeededGenerator random(maze.seed);
    switch (maze.algorithm) {
    case MazeAlgorithm::recursiveDivision:
        // Only the straight grid has `divide`, so the call must not be compiled for other grids;
        // those fall through to the backtracker. Division takes neither the start nor the
        // cancellation token.
        if constexpr (std::same_as<Grid, StraightMazeGrid>)
            return grid.divide(random);
        [[fallthrough]];
    case MazeAlgorithm::recursiveBacktracker:
        return carveBacktracker(grid, start, preVisited, random, cancellation);
    case MazeAlgorithm::wilson:
        return carveWilson(grid, start, preVisited, random, cancellation);
    case MazeAlgorithm::kruskal:
        return carveKruskal(grid, preVisited, random, cancellation);
    case MazeAlgorithm::prim:
        return carvePrim(grid, start, preVisited, random, cancellation);
    }
}

template <typename Layout>
Path drawRoute(const std::vector<int>& cells, const Layout& layout, bool smooth) {
    Polyline points;
    points.reserve(cells.size());
    for (const int cell : cells)
        points.push_back(layout.center(cell));
    Path path;
    if (smooth)
        addSmoothCurve(points, path);
    else if (points.size() > 1)
        path.addLines(points);
    return path;
}

// With 20 columns a fraction of 0.25 gives column 5. A fraction of 1 gives 20, which the clamp
// brings back to the last column, 19; negative fractions end at 0.
int cellAtFractions(MazeGridSize size, double x, double y) {
    const auto index = [](double fraction, int count) {
        return std::clamp(platform::saturatingCast<int>(fraction * count), 0, count - 1);
    };
    return size.cellAt({index(x, size.columns), index(y, size.rows)});
}

/// A maze of rows and columns.
template <typename Grid, typename Layout>
Path gridMaze(const MazeParameters& maze, const Rect& rect, const CancellationToken& cancellation) {
    const Layout layout(rect, std::min(maze.cellCount, MazeEngine::kMaxCount));
    // The grid takes its size from the layout, so that both number the cells alike.
    Grid grid(layout.size());
    // Carving starts at cell 0 whatever the entrance is: a finished maze joins all cells, so
    // moving the entrance or exit leaves the passages as they are.
    carve(maze, grid, 0, {}, cancellation);
    const int entrance = cellAtFractions(grid.size(), maze.startX, maze.startY);
    const int exit = cellAtFractions(grid.size(), maze.endX, maze.endY);
    if (maze.renderMode == MazeRenderMode::walls)
        return layout.walls(grid, entrance, exit);
    return drawRoute(grid.solutionPath(entrance, exit), layout, maze.smoothLines);
}

Path polarMaze(const MazeParameters& maze, const Rect& rect, const CancellationToken& cancellation) {
    // Counts that are too small give an empty path, whereas counts that are too large are cut to
    // the maximum below.
    if (maze.rings < PolarMazeGrid::kMinRings || maze.spokes < PolarMazeGrid::kMinSpokes)
        return {};
    PolarMazeGrid grid(std::min(maze.rings, MazeEngine::kMaxCount), std::min(maze.spokes, MazeEngine::kMaxCount));
    grid.openFixedPassages();
    // Ring 0 holds the cells from 0 to `spokes - 1`. They are passed as visited because the fixed
    // passages already make them one room, and carving starts just outside it.
    std::vector<int> centerCells(grid.spokes());
    std::iota(centerCells.begin(), centerCells.end(), 0);
    carve(maze, grid, grid.cellAt(1, 0), centerCells, cancellation);

    const PolarMazeLayout layout(rect, grid.rings(), grid.spokes());
    if (maze.renderMode == MazeRenderMode::walls)
        return layout.walls(grid);
    // The route runs from the centre to the outermost ring at spoke 0, where the rim is left open.
    return drawRoute(grid.solutionPath(grid.cellAt(0, 0), grid.cellAt(grid.rings() - 1, 0)), layout, maze.smoothLines);
}

}  // namespace

Path MazeEngine::generatePath(const Rect& rect, const CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || rect.isEmpty() || !rect.isFinite())
        return {};
    const Rect area = rect.standardized();
    switch (type) {
    case MazeType::straight:
        return gridMaze<StraightMazeGrid, StraightMazeLayout>(*this, area, cancellation);
    case MazeType::hex:
        return gridMaze<HexMazeGrid, HexMazeLayout>(*this, area, cancellation);
    case MazeType::polar:
        return polarMaze(*this, area, cancellation);
    }
    return {};
}

}  // namespace penloom
