#pragma once

#include "Penloom/geometry/clipping/OccluderSilhouette.h"
#include "platform/graphics/Rect.h"

#include <cstddef>
#include <vector>

namespace penloom {

/// Occluders in the order they were added, each filed under the cells of a grid that its bounding box covers, so that
/// a segment is clipped only by those whose boxes reach the cells it crosses. Clips exactly as
/// `OccluderSilhouette::visibleParts` does with the whole list.
class OccluderGrid {
public:
    /// About `cellsAlongSide` cells along the longer side of `area`; boxes beyond it are filed under its border cells.
    OccluderGrid(const platform::Rect& area, std::size_t cellsAlongSide);

    void add(OccluderSilhouette occluder);
    [[nodiscard]] std::size_t size() const noexcept { return occluders_.size(); }

    /// Replaces the contents of `visible` by the pieces of `segment` outside all the occluders added so far.
    /// `scratch` is working storage, as is a list of the grid's own, so one grid serves one thread at a time.
    void visibleParts(const Segment& segment, std::vector<Segment>& visible, std::vector<Segment>& scratch);

private:
    struct CellRange {
        std::size_t firstColumn, lastColumn, firstRow, lastRow;
    };

    /// The cells that the box from `low` to `high` covers, held to the grid.
    [[nodiscard]] CellRange cellsOf(platform::Point low, platform::Point high) const noexcept;

    std::vector<OccluderSilhouette> occluders_;
    platform::Point origin_;
    double cellSize_ = 1;
    std::size_t columns_ = 1;
    std::size_t rows_ = 1;
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<std::size_t> candidates_;
};

}  // namespace penloom
