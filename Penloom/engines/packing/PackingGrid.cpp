/*
 * Sorts shape indices into a uniform grid of buckets. Insertion and the header's neighbour search
 * both find their cell through `cellOf`, so a point outside the rectangle is filed and looked up
 * in the same border cell.
 */
#include "Penloom/engines/packing/PackingGrid.h"

#include "platform/base/Conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace penloom {
namespace {

/// Cells along one side, at least one; bounded so that a tiny cell on a huge rectangle cannot exhaust memory.
std::size_t cellsAlong(double length, double cell) {
    constexpr double kMaxCellsPerSide = 4096;
    return static_cast<std::size_t>(std::clamp(std::ceil(length / cell), 1.0, kMaxCellsPerSide));
}

std::size_t clampedCell(double offset, double cell, std::size_t count) {
    // The index stays signed until it is clamped: an offset of −25 with cells of 10 gives a
    // negative index and lands in cell 0.
    const auto index = platform::saturatingCast<std::int64_t>(offset / cell);
    return static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(count) - 1));
}

}  // namespace

// Each count reads `cell_`, and `cells_` reads both counts, so the members must stay declared in
// this order.
PackingGrid::PackingGrid(const platform::Rect& rect, double cellSize)
    : origin_{rect.minX(), rect.minY()},
      cell_(std::max(cellSize, 1.0)),
      columns_(cellsAlong(std::abs(rect.width), cell_)),
      rows_(cellsAlong(std::abs(rect.height), cell_)),
      cells_(columns_ * rows_) {}

void PackingGrid::insert(platform::Point center, std::size_t index) {
    const auto [column, row] = cellOf(center);
    cells_[row * columns_ + column].push_back(index);
}

std::pair<std::size_t, std::size_t> PackingGrid::cellOf(platform::Point point) const {
    return {clampedCell(point.x - origin_.x, cell_, columns_), clampedCell(point.y - origin_.y, cell_, rows_)};
}

}  // namespace penloom
