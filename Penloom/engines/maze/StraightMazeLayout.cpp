/*
 * Chooses how many columns and rows fit a rectangle, then draws the grid's walls as separate line
 * segments. Walls are named by grid corners in whole numbers, so the two openings can be found by
 * exact comparison before anything is scaled to coordinates. The border is drawn without asking
 * the grid, which stores passages only between cells.
 */
#include "Penloom/engines/maze/StraightMazeLayout.h"

#include "platform/base/Conversion.h"

#include <optional>

namespace penloom {

using platform::Point;

namespace {

constexpr int kMinCellsPerSide = 2;

/// One side of a cell, from one grid corner to the next.
struct Wall {
    MazePosition from;
    MazePosition to;

    static Wall horizontal(int column, int row) { return {{column, row}, {column + 1, row}}; }
    static Wall vertical(int column, int row) { return {{column, row}, {column, row + 1}}; }
    bool operator==(const Wall&) const = default;
};

// A rectangle of 300 by 200 with a count of 20 gets 200 * 20 / 300 = 13.3, rounded to 13 rows, and
// so cells of 15 by about 15.4. A very thin rectangle still gets two cells across.
MazeGridSize gridSize(const platform::Rect& rect, int count) {
    const auto [shorter, longer] = std::minmax(rect.width, rect.height);
    const int along = std::max(count, kMinCellsPerSide);
    const int across =
        std::clamp(platform::saturatingCast<int>(std::round(shorter * count / longer)), kMinCellsPerSide, along);
    return rect.height <= rect.width ? MazeGridSize{along, across} : MazeGridSize{across, along};
}

/// The piece of the border that is left out at a cell. A corner cell opens at the top or bottom.
std::optional<Wall> opening(MazeGridSize size, int cell) {
    const auto [column, row] = size.positionOf(cell);
    // Rows are tested first, which is why corners open at the top or bottom. In a grid of 20 by
    // 13, cell 259 is column 19 of row 12, and its opening is the piece at corner row 13.
    if (row == 0 || row == size.rows - 1)
        return Wall::horizontal(column, row == 0 ? 0 : size.rows);
    if (column == 0 || column == size.columns - 1)
        return Wall::vertical(column == 0 ? 0 : size.columns, row);
    // An empty optional equals no wall, so an entrance or exit inside the grid leaves the border
    // closed.
    return std::nullopt;
}

}  // namespace

StraightMazeLayout::StraightMazeLayout(const platform::Rect& rect, int cellsAlongLongerSide)
    : rect_(rect), size_(gridSize(rect, cellsAlongLongerSide)) {}

Point StraightMazeLayout::center(int cell) const {
    const auto [column, row] = size_.positionOf(cell);
    return point(column + 0.5, row + 0.5);
}

platform::Path StraightMazeLayout::walls(const StraightMazeGrid& grid, int entrance, int exit) const {
    const std::array openings{opening(size_, entrance), opening(size_, exit)};
    platform::Path path;
    const auto add = [&](const Wall& wall) {
        // Openings lie on the border alone, so this never drops an inner wall.
        if (wall == openings[0] || wall == openings[1])
            return;
        path.moveTo(point(wall.from.column, wall.from.row));
        path.lineTo(point(wall.to.column, wall.to.row));
    };
    for (const int row : {0, size_.rows})
        for (int column = 0; column < size_.columns; ++column)
            add(Wall::horizontal(column, row));
    for (const int column : {0, size_.columns})
        for (int row = 0; row < size_.rows; ++row)
            add(Wall::vertical(column, row));
    // Row 0 and the row after the last are the border drawn above, so the inner walls begin at 1,
    // each between a cell and the one before it.
    for (int row = 1; row < size_.rows; ++row)
        for (int column = 0; column < size_.columns; ++column)
            if (!grid.isOpen(size_.cellAt({column, row - 1}), size_.cellAt({column, row})))
                add(Wall::horizontal(column, row));
    for (int column = 1; column < size_.columns; ++column)
        for (int row = 0; row < size_.rows; ++row)
            if (!grid.isOpen(size_.cellAt({column - 1, row}), size_.cellAt({column, row})))
                add(Wall::vertical(column, row));
    return path;
}

// Whole numbers give the corners of cells and halves their centres. Columns and rows are scaled
// separately, so cells need not be exactly square.
Point StraightMazeLayout::point(double column, double row) const {
    return rect_.origin() + Point{rect_.width / size_.columns * column, rect_.height / size_.rows * row};
}

}  // namespace penloom
