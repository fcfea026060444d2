/*
 * Keeps the passages of a rectangular grid as flags on the lower-numbered cell of each pair, one
 * array for the next row and one for the next column. The carving functions start from standing
 * walls and open them, while `divide` works the other way round: it opens everything and puts
 * walls back.
 */
#include "Penloom/engines/maze/StraightMazeGrid.h"

namespace penloom {

StraightMazeGrid::StraightMazeGrid(MazeGridSize size)
    : size_(size), passageToNextRow_(size.cellCount()), passageToNextColumn_(size.cellCount()) {}

MazeNeighbors StraightMazeGrid::neighbors(int cell) const {
    const auto [column, row] = size_.positionOf(cell);
    MazeNeighbors cells;
    for (const MazePosition at :
         {MazePosition{column, row - 1}, {column, row + 1}, {column - 1, row}, {column + 1, row}})
        if (size_.contains(at))
            cells.append(size_.cellAt(at));
    return cells;
}

void StraightMazeGrid::removeWall(int a, int b) {
    // Cells one above the other differ by a whole row: with 20 columns, 5 and 25 are in
    // neighbouring rows, while 5 and 6 are side by side.
    const auto [low, high] = MazeEdge::between(a, b);
    (high - low == size_.columns ? passageToNextRow_ : passageToNextColumn_)[low] = true;
}

bool StraightMazeGrid::isOpen(int a, int b) const {
    const auto [low, high] = MazeEdge::between(a, b);
    return (high - low == size_.columns ? passageToNextRow_ : passageToNextColumn_)[low];
}

void StraightMazeGrid::divide(SeededGenerator& random) {
    // Both arrays are overwritten, so passages opened earlier do not matter.
    passageToNextRow_.assign(cellCount(), true);
    passageToNextColumn_.assign(cellCount(), true);
    divideChamber(0, 0, size_.columns, size_.rows, random);
}

// Each level loses a row or a column, so the recursion is at most columns + rows deep.
void StraightMazeGrid::divideChamber(int x0, int y0, int x1, int y1, SeededGenerator& random) {
    const int width = x1 - x0;
    const int height = y1 - y0;
    // A chamber one cell wide is already a corridor; a wall across it would be nothing but its
    // gap.
    if (width < 2 || height < 2)
        return;
    // The wall crosses the longer side. Only a square chamber draws a random direction, so the
    // number of draws depends on the shapes.
    if (width == height ? random.nextBool() : height > width) {
        // The wall lies between rows `y - 1` and `y`, and starting at `y0 + 1` leaves at least one
        // row above it.
        const int y = random.nextInt(y0 + 1, y1);
        const int gap = random.nextInt(x0, x1);
        for (int column = x0; column < x1; ++column)
            passageToNextRow_[size_.cellAt({column, y - 1})] = column == gap;
        // Both parts draw from one generator, so the order of these two calls is part of what a
        // seed means.
        divideChamber(x0, y0, x1, y, random);
        divideChamber(x0, y, x1, y1, random);
    } else {
        const int x = random.nextInt(x0 + 1, x1);
        const int gap = random.nextInt(y0, y1);
        for (int row = y0; row < y1; ++row)
            passageToNextColumn_[size_.cellAt({x - 1, row})] = row == gap;
        divideChamber(x0, y0, x, y1, random);
        divideChamber(x, y0, x1, y1, random);
    }
}

}  // namespace penloom
