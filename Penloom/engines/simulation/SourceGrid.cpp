#include "Penloom/engines/simulation/SourceGrid.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    xs_.resize(positions.size());
    ys_.resize(positions.size());
    indices_.resize(positions.size());
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const std::size_t s = cellEnds_[cellOfSource[k]]++;
        xs_[s] = positions[k].x;
        ys_[s] = positions[k].y;
        indices_[s] = k;
    }
    // Padding, so that two coordinates can be read from the last.
    xs_.push_back(0);
    ys_.push_back(0);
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
    const double radiusSquared = radius * radius;
    constexpr double kTiny = 2.220446049250313e-16;
    Point sum{0, 0};
    int count = 0;
    // Whether the offset `v` pulls; its squared length is `squared`.
    const auto pulls = [&](Point v, double squared) {
        if ((squared > radiusSquared) | (squared < kTiny))
            return false;
        return !((cosHeading * v.x + sinHeading * v.y) / std::sqrt(squared) < cosCone);
    };
#if defined(__SSE2__)
    // Two sources at once, each lane as the one-by-one expressions would work it out. Outside the cone when
    // along / √squared < cosCone: told, without the root and the quotient, by comparing the squares with their signs
    // where they differ by far more than their roundings and neither is lost to underflow. Each source adds its
    // offset or +0, in their order and without a branch that the processor would mispredict; a sum that starts at
    // +0 never becomes −0, so adding +0 leaves it as it is.
    const __m128d px = _mm_set1_pd(p.x);
    const __m128d py = _mm_set1_pd(p.y);
    const __m128d ch = _mm_set1_pd(cosHeading);
    const __m128d sh = _mm_set1_pd(sinHeading);
    const __m128d cc = _mm_set1_pd(signedCosConeSquared);
    const __m128d r2 = _mm_set1_pd(radiusSquared);
    const __m128d tiny = _mm_set1_pd(kTiny);
    const __m128d signBit = _mm_set1_pd(-0.0);
    const __m128d below = _mm_set1_pd(-1e-12);
    const __m128d above = _mm_set1_pd(1e-12);
    const __m128d noUnderflow = _mm_set1_pd(1e-250);
    // The sources at `first` and after in the lanes of `x` and `y`; `lanes` of them, the others far beyond reach.
    const auto weigh = [&](__m128d x, __m128d y, std::size_t first, std::size_t lanes, __m128d& total) {
        const __m128d vx = _mm_sub_pd(x, px);
        const __m128d vy = _mm_sub_pd(y, py);
        const __m128d squared = _mm_add_pd(_mm_mul_pd(vx, vx), _mm_mul_pd(vy, vy));
        const __m128d far = _mm_or_pd(_mm_cmpgt_pd(squared, r2), _mm_cmplt_pd(squared, tiny));
        const __m128d along = _mm_add_pd(_mm_mul_pd(ch, vx), _mm_mul_pd(sh, vy));
        const __m128d coneSide = _mm_mul_pd(cc, squared);
        const __m128d gap = _mm_sub_pd(_mm_mul_pd(along, _mm_andnot_pd(signBit, along)), coneSide);
        const __m128d scale = _mm_add_pd(_mm_mul_pd(along, along), _mm_andnot_pd(signBit, coneSide));
        const __m128d sure = _mm_cmpgt_pd(scale, noUnderflow);
        const __m128d outside = _mm_and_pd(_mm_cmplt_pd(gap, _mm_mul_pd(below, scale)), sure);
        const __m128d inside = _mm_and_pd(_mm_cmpgt_pd(gap, _mm_mul_pd(above, scale)), sure);
        const __m128d skip = _mm_or_pd(far, outside);
        if (_mm_movemask_pd(_mm_or_pd(skip, inside)) != 3) [[unlikely]] {
            // A source too near the cone's edge: each worked out one by one.
            sum = {_mm_cvtsd_f64(total), _mm_cvtsd_f64(_mm_unpackhi_pd(total, total))};
            for (std::size_t k = first; k < first + lanes; ++k) {
                const Point v{xs_[k] - p.x, ys_[k] - p.y};
                if (pulls(v, v.x * v.x + v.y * v.y)) {
                    sum = sum + v;
                    ++count;
                }
            }
            total = _mm_setr_pd(sum.x, sum.y);
            return;
        }
        const __m128d keptX = _mm_andnot_pd(skip, vx);
        const __m128d keptY = _mm_andnot_pd(skip, vy);
        total = _mm_add_pd(total, _mm_unpacklo_pd(keptX, keptY));
        total = _mm_add_pd(total, _mm_unpackhi_pd(keptX, keptY));
        const int kept = ~_mm_movemask_pd(skip) & 3;
        count += (kept & 1) + (kept >> 1);
    };
    const __m128d beyond = _mm_set1_pd(std::numeric_limits<double>::infinity());
    for (std::int64_t j = range.j0; j <= range.j1; ++j) {
        for (std::int64_t i = range.i0; i <= range.i1; ++i) {
            const auto cell = std::size_t(j * grid_.columns + i);
            visited_ += cellStarts_[cell + 1] - cellStarts_[cell];
            std::size_t s = cellStarts_[cell];
            const std::size_t end = cellEnds_[cell];
            __m128d total = _mm_setr_pd(sum.x, sum.y);
            // A cell's last source when alone pairs with one far beyond reach: the next cell's, or the padding
            // after the last, stands in for it unread.
            for (; s < end; s += 2) {
                const bool pair = s + 1 < end;
                const __m128d real = _mm_castsi128_pd(_mm_set_epi64x(-std::int64_t(pair), -1));
                const auto lanes = [&](const double* at) {
                    return _mm_or_pd(_mm_and_pd(real, _mm_loadu_pd(at)), _mm_andnot_pd(real, beyond));
                };
                weigh(lanes(xs_.data() + s), lanes(ys_.data() + s), s, pair ? 2 : 1, total);
            }
            sum = {_mm_cvtsd_f64(total), _mm_cvtsd_f64(_mm_unpackhi_pd(total, total))};
        }
    }
#else
    for (std::int64_t j = range.j0; j <= range.j1; ++j) {
        for (std::int64_t i = range.i0; i <= range.i1; ++i) {
            const auto cell = std::size_t(j * grid_.columns + i);
            visited_ += cellStarts_[cell + 1] - cellStarts_[cell];
            for (std::size_t s = cellStarts_[cell]; s < cellEnds_[cell]; ++s) {
                const Point v{xs_[s] - p.x, ys_[s] - p.y};
                if (pulls(v, v.x * v.x + v.y * v.y)) {
                    sum = sum + v;
                    ++count;
                }
            }
        }
    }
#endif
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
                const Point v = Point{xs_[s], ys_[s]} - p;
                if (v.x * v.x + v.y * v.y <= radius * radius) {
                    alive_[indices_[s]] = false;
                } else {
                    xs_[kept] = xs_[s];
                    ys_[kept] = ys_[s];
                    indices_[kept++] = indices_[s];
                }
            }
            cellEnds_[cell] = kept;
        }
}

}  // namespace penloom
