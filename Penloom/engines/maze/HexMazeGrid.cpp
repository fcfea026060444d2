/*
 * Keeps a hexagonal maze as one bit mask of open sides per cell. Adjacency is computed from row
 * and column on demand, and both wall methods find the side between two cells by searching those
 * neighbours.
 */
#include "Penloom/engines/maze/HexMazeGrid.h"

namespace penloom {

MazeNeighbors HexMazeGrid::neighbors(int cell) const {
    MazeNeighbors cells;
    for (int side = 0; side < kSideCount; ++side)
        if (const auto other = neighbor(cell, side))
            cells.append(*other);
    return cells;
}

void HexMazeGrid::removeWall(int a, int b) {
    if (const auto side = sideFacing(a, b)) {
        openSides_[a] |= 1 << *side;
        // The same wall seen from the other cell is three sides further round: side 1 pairs with
        // 4, and side 4 with 7 % 6 = 1.
        openSides_[b] |= 1 << (*side + kSideCount / 2) % kSideCount;
    }
}

bool HexMazeGrid::isOpen(int a, int b) const {
    const auto side = sideFacing(a, b);
    return side && (openSides_[a] >> *side & 1);
}

std::optional<int> HexMazeGrid::neighbor(int cell, int side) const {
    static constexpr MazePosition kEvenRowSteps[kSideCount] = {{0, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    const auto [column, row] = size_.positionOf(cell);
    const MazePosition step = kEvenRowSteps[side];
    // The table holds even-row steps; from an odd row, a step to another row lands one column
    // further, so side 5 goes from {-1, -1} to {0, -1}.
    const int shift = step.row == 0 ? 0 : row % 2;
    const MazePosition at{column + step.column + shift, row + step.row};
    return size_.contains(at) ? std::optional(size_.cellAt(at)) : std::nullopt;
}

std::optional<int> HexMazeGrid::firstBoundarySide(int cell) const {
    return sideFacing(cell, std::nullopt);
}

std::optional<int> HexMazeGrid::sideFacing(int cell, std::optional<int> other) const {
    for (int side = 0; side < kSideCount; ++side)
        if (neighbor(cell, side) == other)
            return side;
    return std::nullopt;
}

}  // namespace penloom
