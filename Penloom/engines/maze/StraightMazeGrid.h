#pragma once

#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/maze/MazeCellGraph.h"
#include "Penloom/engines/maze/MazeGridSize.h"

namespace penloom {

/// Rectangular cells. A cell's neighbours are, in order: previous row, next row, previous column, next column.
class StraightMazeGrid final : public MazeCellGraph {
public:
    /// A grid with every wall standing.
    explicit StraightMazeGrid(MazeGridSize size);

    [[nodiscard]] MazeGridSize size() const noexcept { return size_; }
    [[nodiscard]] int cellCount() const override { return size_.cellCount(); }
    [[nodiscard]] MazeNeighbors neighbors(int cell) const override;
    void removeWall(int a, int b) override;
    [[nodiscard]] bool isOpen(int a, int b) const override;

    /// Recursive division: clears the grid, then splits it again and again by a wall with one gap.
    void divide(SeededGenerator& random);

private:
    /// Divides the columns from `x0` and the rows from `y0`, up to but excluding `x1` and `y1`.
    void divideChamber(int x0, int y0, int x1, int y1, SeededGenerator& random);

    MazeGridSize size_;
    std::vector<bool> passageToNextRow_;
    std::vector<bool> passageToNextColumn_;
};

}  // namespace penloom
