#pragma once

#include "Penloom/engines/maze/HexMazeGrid.h"
#include "platform/graphics/Path.h"

namespace penloom {

/// Where the cells and walls of a hexagonal maze lie: regular hexagons, centred in the rectangle.
class HexMazeLayout {
public:
    /// `cellsAlongLongerSide` sets the size; the other side gets as many whole cells as fit.
    HexMazeLayout(const platform::Rect& rect, int cellsAlongLongerSide);

    [[nodiscard]] MazeGridSize size() const noexcept { return size_; }
    [[nodiscard]] platform::Point center(int cell) const;
    /// One subpath for each wall. The border is open at `entrance` and `exit` where those cells touch it.
    [[nodiscard]] platform::Path walls(const HexMazeGrid& grid, int entrance, int exit) const;

private:
    MazeGridSize size_;
    double radius_ = 0;  ///< From a cell's centre to its corners.
    platform::Point firstCenter_;
};

}  // namespace penloom
