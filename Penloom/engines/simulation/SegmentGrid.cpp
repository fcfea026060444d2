#include "Penloom/engines/simulation/SegmentGrid.h"

#include <algorithm>
#include <cmath>

namespace penloom {
using platform::Point;

SegmentGrid::SegmentGrid(double cellSize, const platform::Rect& bounds)
    : grid_(cellSize, bounds), cells_(grid_.cellCount()) {}

std::vector<std::size_t> SegmentGrid::cellIndices(Point a, Point b) const {
    const std::int64_t ia = grid_.cellOf(a.x - grid_.originX);
    const std::int64_t ib = grid_.cellOf(b.x - grid_.originX);
    const std::int64_t ja = grid_.cellOf(a.y - grid_.originY);
    const std::int64_t jb = grid_.cellOf(b.y - grid_.originY);
    const std::int64_t i0 = std::max<std::int64_t>(std::min(ia, ib), 0);
    const std::int64_t i1 = std::min(std::max(ia, ib), grid_.columns - 1);
    const std::int64_t j0 = std::max<std::int64_t>(std::min(ja, jb), 0);
    const std::int64_t j1 = std::min(std::max(ja, jb), grid_.rows - 1);
    std::vector<std::size_t> indices;
    if (i1 < i0 || j1 < j0)
        return indices;
    indices.reserve(std::size_t((i1 - i0 + 1) * (j1 - j0 + 1)));
    for (std::int64_t j = j0; j <= j1; ++j)
        for (std::int64_t i = i0; i <= i1; ++i)
            indices.push_back(std::size_t(j * grid_.columns + i));
    return indices;
}

void SegmentGrid::insert(Point a, Point b) {
    const std::size_t index = segments_.size();
    segments_.push_back({a, b});
    examinedAt_.push_back(0);
    for (const std::size_t cell : cellIndices(a, b))
        cells_[cell].push_back(index);
}

std::optional<Point> SegmentGrid::firstHit(Point a, Point b) const {
    const std::vector<std::size_t> cells = cellIndices(a, b);
    if (cells.empty())
        return std::nullopt;
    const std::size_t query = ++queries_;
    const Point d = b - a;
    std::optional<double> bestT;
    for (const std::size_t cell : cells) {
        for (const std::size_t index : cells_[cell]) {
            if (examinedAt_[index] == query)
                continue;
            examinedAt_[index] = query;
            ++tested_;
            const auto& [p, q] = segments_[index];
            const Point e = q - p;
            const double denom = d.x * e.y - d.y * e.x;
            if (std::abs(denom) < 1e-9)
                continue;
            const Point w = p - a;
            const double t = (w.x * e.y - w.y * e.x) / denom;
            const double u = (w.x * d.y - w.y * d.x) / denom;
            if (t > 0.001 && t < 0.999 && u > 0.001 && u < 0.999 && (!bestT || t < *bestT))
                bestT = t;
        }
    }
    if (!bestT)
        return std::nullopt;
    return a + d * *bestT;
}

}  // namespace penloom
