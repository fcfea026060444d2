/*
 * Fits a hexagonal grid into a rectangle and draws its standing walls. The constructor derives the
 * radius from the longer side and the cell count, then the count across from that radius. Cell
 * centres follow from these, and `walls` adds the same six corner offsets to each of them.
 */
#include "Penloom/engines/maze/HexMazeLayout.h"

#include "platform/base/Conversion.h"
#include "platform/graphics/Angle.h"

#include <numbers>

namespace penloom {

using platform::Point;

namespace {

constexpr int kMinCellsAlong = 3;
constexpr int kMinCellsAcross = 2;
constexpr double kWidthPerRadius = std::numbers::sqrt3;
/// Rows interlock: each adds this share of a hexagon's height and overlaps the previous row by the rest.
constexpr double kRowStep = 0.75;
constexpr double kRowOverlap = 1 - kRowStep;

/// The upper bound only matters for a rectangle so small that the radius underflows.
int cellsAcross(double fitting, int cellsAlong) {
    return std::clamp(platform::saturatingCast<int>(fitting), kMinCellsAcross, 2 * cellsAlong);
}

}  // namespace

HexMazeLayout::HexMazeLayout(const platform::Rect& rect, int cellsAlongLongerSide) {
    const int count = std::max(cellsAlongLongerSide, kMinCellsAlong);
    if (rect.height <= rect.width) {
        // The extra half cell makes room for the shifted odd rows.
        radius_ = rect.width / (count + 0.5) / kWidthPerRadius;
        // Solves rows * 0.75 + 0.25 = height in hexagons for the rows: a height of 4 hexagons
        // gives 3.75 / 0.75 = 5.
        size_ = {count, cellsAcross((rect.height / (2 * radius_) - kRowOverlap) / kRowStep, count)};
    } else {
        radius_ = rect.height / (kRowStep * count + kRowOverlap) / 2;
        size_ = {cellsAcross(rect.width / (radius_ * kWidthPerRadius) - 0.5, count), count};
    }
    // Measured in radii from the first centre to the furthest column and row; the half-cell shift
    // makes 10 columns span 9.5 widths.
    const Point spanOfCenters{kWidthPerRadius * (size_.columns - 0.5), 2 * kRowStep * (size_.rows - 1)};
    firstCenter_ = rect.center() - radius_ * spanOfCenters / 2;
}

Point HexMazeLayout::center(int cell) const {
    const auto [column, row] = size_.positionOf(cell);
    return firstCenter_ + radius_ * Point{kWidthPerRadius * (column + 0.5 * (row % 2)), 2 * kRowStep * row};
}

platform::Path HexMazeLayout::walls(const HexMazeGrid& grid, int entrance, int exit) const {
    constexpr int kSides = HexMazeGrid::kSideCount;
    std::array<Point, kSides> corners;
    // Corner 0 points towards smaller y and the rest follow from x towards y, so side n runs from
    // corner n to n + 1, matching the grid's side numbers.
    for (int corner = 0; corner < kSides; ++corner)
        corners[corner] = radius_ * platform::unitVector(corner * platform::kTwoPi / kSides - platform::kPi / 2);

    const auto drawsSide = [&](int cell, int side) {
        // A shared wall is drawn by the earlier of its two cells.
        if (const auto other = grid.neighbor(cell, side))
            return *other > cell && !grid.isOpen(cell, *other);
        // Only the first border side of an entrance or exit is left out. Cell 0 has sides 0, 3, 4
        // and 5 on the border, and only side 0 opens.
        return (cell != entrance && cell != exit) || grid.firstBoundarySide(cell) != side;
    };
    platform::Path path;
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        const Point middle = center(cell);
        for (int side = 0; side < kSides; ++side) {
            if (drawsSide(cell, side)) {
                path.moveTo(middle + corners[side]);
                path.lineTo(middle + corners[(side + 1) % kSides]);
            }
        }
    }
    return path;
}

}  // namespace penloom
