#pragma once

#include "platform/graphics/Rect.h"

#include <cmath>
#include <cstdint>

namespace penloom {

/// The layout of square cells over a rectangle, from its minimum corner: at least one column and one row, cells at
/// least 1 pt wide. Cell (i, j) has index j × columns + i.
struct BucketGrid {
    double originX = 0;
    double originY = 0;
    double cellSize = 1;
    std::int64_t columns = 1;
    std::int64_t rows = 1;

    /// A cell count that cannot be reached by a rectangle near the engine's scale; larger grids use bigger cells.
    static constexpr double kMaxCells = 1 << 22;

    BucketGrid() = default;
    BucketGrid(double requestedCellSize, const platform::Rect& bounds);

    [[nodiscard]] std::size_t cellCount() const noexcept { return std::size_t(columns * rows); }
    /// The cell coordinate of an offset from the origin, truncated toward zero; offsets beyond the integer range are
    /// taken as far outside the grid.
    [[nodiscard]] std::int64_t cellOf(double offset) const noexcept { return truncatedCell(offset / cellSize); }
    /// The cell coordinate of `offset / cellSize`, as `cellOf` truncates it.
    [[nodiscard]] static std::int64_t truncatedCell(double cell) noexcept {
        constexpr double kFar = 1e15;
        if (!(cell > -kFar))
            return -std::int64_t(kFar);
        return cell < kFar ? std::int64_t(cell) : std::int64_t(kFar);
    }
};

}  // namespace penloom
