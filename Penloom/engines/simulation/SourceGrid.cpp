#include "Penloom/engines/simulation/SourceGrid.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

namespace penloom {
using platform::Point;

SourceGrid::SourceGrid(std::vector<Point> positions, double cellSize, const platform::Rect& bounds)
    : alive_(positions.size(), true), grid_(cellSize, bounds), cellStarts_(grid_.cellCount() + 1, 0) {
    std::vector<std::size_t> cellOfSource(positions.size());
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const auto i = std::clamp<std::int64_t>(grid_.cellOf(positions[k].x - grid_.originX), 0, grid_.columns - 1);
        const auto j = std::clamp<std::int64_t>(grid_.cellOf(positions[k].y - grid_.originY), 0, grid_.rows - 1);
        cellOfSource[k] = std::size_t(j * grid_.columns + i);
        ++cellStarts_[cellOfSource[k] + 1];
    }
    for (std::size_t cell = 0; cell < grid_.cellCount(); ++cell)
        cellStarts_[cell + 1] += cellStarts_[cell];
    cellEnds_.assign(cellStarts_.begin(), cellStarts_.end() - 1);
    sources_.resize(positions.size());
    for (std::size_t k = 0; k < positions.size(); ++k)
        sources_[cellEnds_[cellOfSource[k]]++] = {positions[k], k};
}

SourceGrid::CellRange SourceGrid::cellsNear(Point p, double radius) const noexcept {
    const double ox = p.x - grid_.originX;
    const double oy = p.y - grid_.originY;
    return {std::max<std::int64_t>(grid_.cellOf(ox - radius), 0),
            std::min(grid_.cellOf(radius + ox), grid_.columns - 1),
            std::max<std::int64_t>(grid_.cellOf(oy - radius), 0), std::min(grid_.cellOf(radius + oy), grid_.rows - 1)};
}

std::optional<double> SourceGrid::attractionAngle(Point p, double heading, double radius, double halfAngle) const {
    return attractionAngle(p, platform::unitVector(heading), radius, std::cos(halfAngle));
}

std::optional<double> SourceGrid::attractionAngle(Point p, Point direction, double radius, double cosHalfAngle) const {
    const CellRange range = cellsNear(p, radius);
    if (range.isEmpty())
        return std::nullopt;
    const double cosCone = cosHalfAngle;
    const double cosHeading = direction.x;
    const double sinHeading = direction.y;
    const double signedCosConeSquared = cosCone * std::abs(cosCone);
    Point sum{0, 0};
    int count = 0;
    for (std::int64_t j = range.j0; j <= range.j1; ++j) {
        for (std::int64_t i = range.i0; i <= range.i1; ++i) {
            const auto cell = std::size_t(j * grid_.columns + i);
            visited_ += cellStarts_[cell + 1] - cellStarts_[cell];
            for (std::size_t s = cellStarts_[cell]; s < cellEnds_[cell]; ++s) {
                const Point v = sources_[s].position - p;
                const double squared = v.x * v.x + v.y * v.y;
                const bool far = (squared > radius * radius) | (squared < 2.220446049250313e-16);
                const double along = cosHeading * v.x + sinHeading * v.y;
                // Outside the cone when along / √squared < cosCone: told, without the root and the quotient, by
                // comparing the squares with their signs where they differ by far more than their roundings and
                // neither is lost to underflow.
                const double gap = along * std::abs(along) - signedCosConeSquared * squared;
                const double scale = along * along + std::abs(signedCosConeSquared * squared);
                const bool sure = scale > 1e-250;
                bool outside = (gap < -1e-12 * scale) & sure;
                const bool inside = (gap > 1e-12 * scale) & sure;
                // Summed, so that one test that is almost never true tells all three.
                if (int(far) + int(outside) + int(inside) == 0) [[unlikely]]
                    outside = along / std::sqrt(squared) < cosCone;
                // Each source adds its offset or +0, without a branch that the processor would mispredict; a sum
                // that starts at +0 never becomes −0, so adding +0 leaves it as it is.
                const std::uint64_t keep = 0 - std::uint64_t(!(far | outside));
                sum = sum + Point{std::bit_cast<double>(std::bit_cast<std::uint64_t>(v.x) & keep),
                                  std::bit_cast<double>(std::bit_cast<std::uint64_t>(v.y) & keep)};
                count += int(keep & 1);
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
            const auto cell = std::size_t(j * grid_.columns + i);
            visited_ += cellStarts_[cell + 1] - cellStarts_[cell];
            // The survivors close up in their order.
            std::size_t kept = cellStarts_[cell];
            for (std::size_t s = cellStarts_[cell]; s < cellEnds_[cell]; ++s) {
                const Point v = sources_[s].position - p;
                if (v.x * v.x + v.y * v.y <= radius * radius)
                    alive_[sources_[s].index] = false;
                else
                    sources_[kept++] = sources_[s];
            }
            cellEnds_[cell] = kept;
        }
}

}  // namespace penloom
