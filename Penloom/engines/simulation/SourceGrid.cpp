#include "Penloom/engines/simulation/SourceGrid.h"

#include <algorithm>
#include <cmath>

namespace penloom {
using platform::Point;

SourceGrid::SourceGrid(std::vector<Point> positions, double cellSize, const platform::Rect& bounds)
    : positions_(std::move(positions)), alive_(positions_.size(), true), grid_(cellSize, bounds),
      cells_(grid_.cellCount()) {
    for (std::size_t k = 0; k < positions_.size(); ++k) {
        const auto i = std::clamp<std::int64_t>(grid_.cellOf(positions_[k].x - grid_.originX), 0, grid_.columns - 1);
        const auto j = std::clamp<std::int64_t>(grid_.cellOf(positions_[k].y - grid_.originY), 0, grid_.rows - 1);
        cells_[std::size_t(j * grid_.columns + i)].push_back(k);
    }
}

SourceGrid::CellRange SourceGrid::cellsNear(Point p, double radius) const noexcept {
    const double ox = p.x - grid_.originX;
    const double oy = p.y - grid_.originY;
    return {std::max<std::int64_t>(grid_.cellOf(ox - radius), 0),
            std::min(grid_.cellOf(radius + ox), grid_.columns - 1),
            std::max<std::int64_t>(grid_.cellOf(oy - radius), 0), std::min(grid_.cellOf(radius + oy), grid_.rows - 1)};
}

std::optional<double> SourceGrid::attractionAngle(Point p, double heading, double radius, double halfAngle) const {
    const CellRange range = cellsNear(p, radius);
    if (range.isEmpty())
        return std::nullopt;
    const double cosCone = std::cos(halfAngle);
    const double cosHeading = std::cos(heading);
    const double sinHeading = std::sin(heading);
    Point sum{0, 0};
    int count = 0;
    for (std::int64_t j = range.j0; j <= range.j1; ++j) {
        for (std::int64_t i = range.i0; i <= range.i1; ++i) {
            const std::vector<std::size_t>& cell = cells_[std::size_t(j * grid_.columns + i)];
            visited_ += cell.size();
            for (const std::size_t k : cell) {
                if (!alive_[k])
                    continue;
                const Point v = positions_[k] - p;
                const double squared = v.x * v.x + v.y * v.y;
                if (squared > radius * radius || squared < 2.220446049250313e-16)
                    continue;
                if ((cosHeading * v.x + sinHeading * v.y) / std::sqrt(squared) < cosCone)
                    continue;
                sum = sum + v;
                ++count;
            }
        }
    }
    if (count < 1)
        return std::nullopt;
    return std::atan2(sum.y, sum.x);
}

void SourceGrid::consume(Point p, double radius) {
    const CellRange range = cellsNear(p, radius);
    if (range.isEmpty())
        return;
    for (std::int64_t j = range.j0; j <= range.j1; ++j)
        for (std::int64_t i = range.i0; i <= range.i1; ++i) {
            const std::vector<std::size_t>& cell = cells_[std::size_t(j * grid_.columns + i)];
            visited_ += cell.size();
            for (const std::size_t k : cell)
                if (alive_[k]) {
                    const Point v = positions_[k] - p;
                    if (v.x * v.x + v.y * v.y <= radius * radius)
                        alive_[k] = false;
                }
        }
}

}  // namespace penloom
