#pragma once

namespace penloom {

/// The place of a cell in a grid of rows and columns.
struct MazePosition {
    int column = 0;
    int row = 0;

    bool operator==(const MazePosition&) const = default;
};

/// The extent of a grid whose cells are numbered row by row.
struct MazeGridSize {
    int columns = 0;
    int rows = 0;

    [[nodiscard]] constexpr int cellCount() const noexcept { return columns * rows; }
    [[nodiscard]] constexpr int cellAt(MazePosition at) const noexcept { return at.row * columns + at.column; }
    [[nodiscard]] constexpr MazePosition positionOf(int cell) const noexcept {
        return {cell % columns, cell / columns};
    }
    [[nodiscard]] constexpr bool contains(MazePosition at) const noexcept {
        return at.column >= 0 && at.column < columns && at.row >= 0 && at.row < rows;
    }
};

}  // namespace penloom
