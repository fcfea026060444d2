#include "Penloom/engines/simulation/SegmentGrid.h"

#include <algorithm>
#include <cmath>

namespace penloom {
using platform::Point;

namespace {

/// False when `numerator / denominator` is surely not above 0 and below 1, as rounded; the denominator is not zero.
bool isWithinUnit(double numerator, double denominator) noexcept {
    // Bitwise, so that both quotients of a segment are told by one branch that is almost always taken the same way.
    return (std::signbit(numerator) == std::signbit(denominator)) & (numerator != 0) &
           (std::abs(numerator) < std::abs(denominator));
}

}  // namespace

SegmentGrid::SegmentGrid(double cellSize, const platform::Rect& bounds)
    : grid_(cellSize, bounds), cells_(grid_.cellCount()) {}

SegmentGrid::CellBox SegmentGrid::cellBox(Point a, Point b) const noexcept {
    const std::int64_t ia = grid_.cellOf(a.x - grid_.originX);
    const std::int64_t ib = grid_.cellOf(b.x - grid_.originX);
    const std::int64_t ja = grid_.cellOf(a.y - grid_.originY);
    const std::int64_t jb = grid_.cellOf(b.y - grid_.originY);
    return {std::max<std::int64_t>(std::min(ia, ib), 0), std::min(std::max(ia, ib), grid_.columns - 1),
            std::max<std::int64_t>(std::min(ja, jb), 0), std::min(std::max(ja, jb), grid_.rows - 1)};
}

void SegmentGrid::insert(Point a, Point b) {
    const std::size_t index = segments_.size();
    segments_.push_back({a, b});
    examinedAt_.push_back(0);
    const bool asQueried = a == lastQuery_.a && b == lastQuery_.b;
    forEachCell(asQueried ? lastQuery_.box : cellBox(a, b), [&](std::size_t cell) {
        std::vector<Entry>& entries = cells_[cell];
        if (entries.empty())
            entries.reserve(kFirstCellCapacity);
        entries.push_back({a, b - a, index});
    });
}

std::optional<Point> SegmentGrid::firstHit(Point a, Point b) const {
    const CellBox box = cellBox(a, b);
    lastQuery_ = {a, b, box};
    if (box.isEmpty())
        return std::nullopt;
    const Point d = b - a;
    std::optional<double> bestT;
    const auto test = [&](const Entry& entry) {
        const Point e = entry.span;
        const double denom = d.x * e.y - d.y * e.x;
        if (std::abs(denom) < 1e-9)
            return;
        const Point w = entry.start - a;
        const double tNumerator = w.x * e.y - w.y * e.x;
        const double uNumerator = w.x * d.y - w.y * d.x;
        // A quotient whose sign differs from 1 or whose size is at least 1 fails below: most segments, told without
        // dividing.
        if (!(isWithinUnit(tNumerator, denom) & isWithinUnit(uNumerator, denom)))
            return;
        const double t = tNumerator / denom;
        const double u = uNumerator / denom;
        if (t > 0.001 && t < 0.999 && u > 0.001 && u < 0.999 && (!bestT || t < *bestT))
            bestT = t;
    };
    if (box.i0 == box.i1 && box.j0 == box.j1) {
        // One cell holds each segment once.
        const std::vector<Entry>& entries = cells_[std::size_t(box.j0 * grid_.columns + box.i0)];
        tested_ += entries.size();
        for (const Entry& entry : entries)
            test(entry);
    } else {
        const std::size_t query = ++queries_;
        forEachCell(box, [&](std::size_t cell) {
            for (const Entry& entry : cells_[cell]) {
                if (examinedAt_[entry.index] == query)
                    continue;
                examinedAt_[entry.index] = query;
                ++tested_;
                test(entry);
            }
        });
    }
    if (!bestT)
        return std::nullopt;
    return a + d * *bestT;
}

}  // namespace penloom
