#include "Penloom/geometry/clipping/OccluderGrid.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

/// The cell of `coordinate` in a row of `count` cells of `size` from `origin`, held to the row.
std::size_t cellIndex(double coordinate, double origin, double size, std::size_t count) noexcept {
    const double cell = std::floor((coordinate - origin) / size);
    if (!(cell > 0))
        return 0;
    return cell >= static_cast<double>(count - 1) ? count - 1 : static_cast<std::size_t>(cell);
}

}  // namespace

OccluderGrid::OccluderGrid(const platform::Rect& area, std::size_t cellsAlongSide) {
    const double width = std::abs(area.width);
    const double height = std::abs(area.height);
    const double side = std::max(width, height);
    if (!std::isfinite(side) || !(side > 0) || cellsAlongSide == 0) {
        cells_.resize(1);
        return;
    }
    origin_ = {std::min(area.minX(), area.maxX()), std::min(area.minY(), area.maxY())};
    cellSize_ = side / static_cast<double>(cellsAlongSide);
    columns_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(width / cellSize_)));
    rows_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(height / cellSize_)));
    cells_.resize(columns_ * rows_);
}

OccluderGrid::CellRange OccluderGrid::cellsOf(platform::Point low, platform::Point high) const noexcept {
    return {cellIndex(low.x, origin_.x, cellSize_, columns_), cellIndex(high.x, origin_.x, cellSize_, columns_),
            cellIndex(low.y, origin_.y, cellSize_, rows_), cellIndex(high.y, origin_.y, cellSize_, rows_)};
}

void OccluderGrid::add(OccluderSilhouette occluder) {
    const platform::Point low = occluder.low();
    const platform::Point high = occluder.high();
    const std::size_t index = occluders_.size();
    occluders_.push_back(std::move(occluder));
    // A box with no points, or with NaN, overlaps no segment.
    if (!(low.x <= high.x) || !(low.y <= high.y))
        return;
    const CellRange range = cellsOf(low, high);
    for (std::size_t row = range.firstRow; row <= range.lastRow; ++row)
        for (std::size_t column = range.firstColumn; column <= range.lastColumn; ++column)
            cells_[row * columns_ + column].push_back(index);
}

void OccluderGrid::visibleParts(const Segment& segment, std::vector<Segment>& visible,
                                std::vector<Segment>& scratch) {
    const auto [a, b] = segment;
    candidates_.clear();
    if (a.isFinite() && b.isFinite()) {
        // A box meets the segment's box only if their cells share one, as holding both to the grid keeps an overlap.
        const CellRange range = cellsOf({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
        for (std::size_t row = range.firstRow; row <= range.lastRow; ++row)
            for (std::size_t column = range.firstColumn; column <= range.lastColumn; ++column) {
                const std::vector<std::size_t>& cell = cells_[row * columns_ + column];
                candidates_.insert(candidates_.end(), cell.begin(), cell.end());
            }
        if (range.firstColumn != range.lastColumn || range.firstRow != range.lastRow) {
            std::ranges::sort(candidates_);
            const auto [first, last] = std::ranges::unique(candidates_);
            candidates_.erase(first, last);
        }
    }
    OccluderSilhouette::visibleParts(segment, occluders_, candidates_, visible, scratch);
}

}  // namespace penloom
