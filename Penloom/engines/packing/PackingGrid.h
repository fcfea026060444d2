#pragma once

#include "Penloom/engines/packing/PlacedShape.h"
#include "platform/graphics/Rect.h"

#include <vector>

namespace penloom {

/// Buckets of packed shapes by their centre, so that a candidate is compared only with the 3 × 3 cells around it.
/// Shapes are held by their index in the placement list.
class PackingGrid {
public:
    /// Cells of side `cellSize`, at least 1 point, over `rect`.
    PackingGrid(const platform::Rect& rect, double cellSize);

    /// Files shape `index` of the placement list under the cell of `center`.
    void insert(platform::Point center, std::size_t index);

    /// Calls `visit(index)` for every shape in the 3 × 3 block of cells around `point`.
    template <typename Visit>
    void forEachNear(platform::Point point, Visit visit) const {
        const auto [column, row] = cellOf(point);
        for (std::size_t r = row > 0 ? row - 1 : 0; r <= std::min(row + 1, rows_ - 1); ++r)
            for (std::size_t c = column > 0 ? column - 1 : 0; c <= std::min(column + 1, columns_ - 1); ++c)
                for (const std::size_t index : cells_[r * columns_ + c])
                    visit(index);
    }

private:
    [[nodiscard]] std::pair<std::size_t, std::size_t> cellOf(platform::Point point) const;

    platform::Point origin_;
    double cell_;
    std::size_t columns_;
    std::size_t rows_;
    std::vector<std::vector<std::size_t>> cells_;
};

}  // namespace penloom
