#pragma once

#include "Penloom/engines/maze/StraightMazeGrid.h"
#include "platform/graphics/Path.h"

namespace penloom {

/// Where the cells and walls of a rectangular maze lie: the grid fills the rectangle exactly.
class StraightMazeLayout {
public:
    /// `cellsAlongLongerSide` sets the size; the other side gets the count that keeps cells nearest to square.
    StraightMazeLayout(const platform::Rect& rect, int cellsAlongLongerSide);

    [[nodiscard]] MazeGridSize size() const noexcept { return size_; }
    [[nodiscard]] platform::Point center(int cell) const;
    /// One subpath for each wall. The border is open at `entrance` and `exit` where those cells touch it.
    [[nodiscard]] platform::Path walls(const StraightMazeGrid& grid, int entrance, int exit) const;

private:
    /// The point at a position measured in cells.
    [[nodiscard]] platform::Point point(double column, double row) const;

    platform::Rect rect_;
    MazeGridSize size_;
};

}  // namespace penloom
