#include "Penloom/engines/simulation/SegmentGrid.h"

#include "platform/system/Processors.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace penloom {
using platform::Point;

namespace {

/// The least size of a crossing test's denominator: a step nearly parallel to a segment crosses none.
constexpr double kLeastCrossingDenominator = 1e-9;

/// False when `numerator / denominator` is surely not above 0 and below 1, as rounded; the denominator is not zero.
bool isWithinUnit(double numerator, double denominator) noexcept {
    // Bitwise, so that both quotients of a segment are told by one branch that is almost always taken the same way.
    return (std::signbit(numerator) == std::signbit(denominator)) & (numerator != 0) &
           (std::abs(numerator) < std::abs(denominator));
}

/// The crossing test of the step a → a + d with one entry: `bestT` made the entry's t when it crosses nearer.
inline void testEntry(Point start, Point e, Point a, Point d, double& bestT) noexcept {
    const double denom = d.x * e.y - d.y * e.x;
    if (std::abs(denom) < kLeastCrossingDenominator)
        return;
    const Point w = start - a;
    const double tNumerator = w.x * e.y - w.y * e.x;
    const double uNumerator = w.x * d.y - w.y * d.x;
    // A quotient whose sign differs from 1 or whose size is at least 1 fails below: most segments, told without
    // dividing.
    if (!(isWithinUnit(tNumerator, denom) & isWithinUnit(uNumerator, denom)))
        return;
    const double t = tNumerator / denom;
    const double u = uNumerator / denom;
    if (t > 0.001 && t < 0.999 && u > 0.001 && u < 0.999 && t < bestT)
        bestT = t;
}

#if defined(__x86_64__)
/// Whether any lane's `tNumerator / denominator` and `uNumerator / denominator` may both lie within (0, 1), as
/// `isWithinUnit` tells it: both numerators lie strictly between 0 and the denominator, on whichever side of 0 it is.
/// Lanes of NaN may pass either way; they are tested in full.
[[gnu::target("avx2")]] inline bool bothMayBeWithinUnit(__m256d tNumerator, __m256d uNumerator,
                                                        __m256d denominator) noexcept {
    const __m256d zero = _mm256_setzero_pd();
    const __m256d above = _mm256_cmp_pd(_mm256_min_pd(tNumerator, uNumerator), _mm256_min_pd(denominator, zero),
                                        _CMP_GT_OQ);
    const __m256d below = _mm256_cmp_pd(_mm256_max_pd(tNumerator, uNumerator), _mm256_max_pd(denominator, zero),
                                        _CMP_LT_OQ);
    return _mm256_testz_pd(above, below) == 0;
}

/// The crossing tests' denominators and numerators of the four segments of a block (see `SegmentGrid::Cell`), each
/// lane worked out as `testEntry` does.
struct FourCrossings {
    __m256d denominator, tNumerator, uNumerator;
};

[[gnu::target("avx2")]] inline FourCrossings fourCrossings(const double* block, __m256d ax, __m256d ay, __m256d dx,
                                                           __m256d dy) noexcept {
    const __m256d sx = _mm256_loadu_pd(block);
    const __m256d sy = _mm256_loadu_pd(block + 4);
    const __m256d ex = _mm256_loadu_pd(block + 8);
    const __m256d ey = _mm256_loadu_pd(block + 12);
    const __m256d wx = _mm256_sub_pd(sx, ax);
    const __m256d wy = _mm256_sub_pd(sy, ay);
    return {_mm256_sub_pd(_mm256_mul_pd(dx, ey), _mm256_mul_pd(dy, ex)),
            _mm256_sub_pd(_mm256_mul_pd(wx, ey), _mm256_mul_pd(wy, ex)),
            _mm256_sub_pd(_mm256_mul_pd(wx, dy), _mm256_mul_pd(wy, dx))};
}

/// Whether any lane's quotients may both lie within (0, 1): no segment that `testEntry` would take is left out.
[[gnu::target("avx2")]] inline bool mayCross(const FourCrossings& four) noexcept {
    return bothMayBeWithinUnit(four.tNumerator, four.uNumerator, four.denominator);
}

/// The t of each lane that `testEntry` takes, infinity in the others. The quotients and comparisons are its own, lane
/// by lane; its first look at the quotients' signs and sizes is left out, as t and u within their margins have the
/// signs and sizes that it looks for.
[[gnu::target("avx2")]] inline __m256d crossingTs(const FourCrossings& four) noexcept {
    const __m256d size = _mm256_andnot_pd(_mm256_set1_pd(-0.0), four.denominator);
    const __m256d t = _mm256_div_pd(four.tNumerator, four.denominator);
    const __m256d u = _mm256_div_pd(four.uNumerator, four.denominator);
    const __m256d low = _mm256_set1_pd(0.001);
    const __m256d high = _mm256_set1_pd(0.999);
    const __m256d takes = _mm256_and_pd(
        _mm256_and_pd(_mm256_cmp_pd(size, _mm256_set1_pd(kLeastCrossingDenominator), _CMP_NLT_UQ),
                      _mm256_and_pd(_mm256_cmp_pd(t, low, _CMP_GT_OQ), _mm256_cmp_pd(t, high, _CMP_LT_OQ))),
        _mm256_and_pd(_mm256_cmp_pd(u, low, _CMP_GT_OQ), _mm256_cmp_pd(u, high, _CMP_LT_OQ)));
    return _mm256_blendv_pd(_mm256_set1_pd(std::numeric_limits<double>::infinity()), t, takes);
}

/// The least of the four lanes.
[[gnu::target("avx2")]] inline double leastLane(__m256d lanes) noexcept {
    const __m128d half = _mm_min_pd(_mm256_castpd256_pd128(lanes), _mm256_extractf128_pd(lanes, 1));
    return _mm_cvtsd_f64(_mm_min_sd(half, _mm_unpackhi_pd(half, half)));
}
#endif

}  // namespace

SegmentGrid::SegmentGrid(double cellSize, const platform::Rect& bounds)
    : SegmentGrid(cellSize, bounds, std::numeric_limits<double>::infinity()) {}

SegmentGrid::SegmentGrid(double cellSize, const platform::Rect& bounds, double longestSegment)
    : grid_(cellSize, bounds), search_(grid_), searchesFiner_(takesOnlyTrueCrossings(grid_.cellSize, longestSegment)),
      tallies_(grid_.cellCount()) {
    if (searchesFiner_)
        search_ = BucketGrid(grid_.cellSize / kSearchCellsPerSide, bounds);
    cells_.resize(search_.cellCount());
#if defined(__x86_64__)
    testsFourLanes_ = platform::hasAvx2();
#endif
    searchHalvesCells_ = searchesFiner_ && search_.cellSize * 2 == grid_.cellSize && search_.originX == grid_.originX &&
                         search_.originY == grid_.originY;
}

bool SegmentGrid::takesOnlyTrueCrossings(double cellSize, double longest) noexcept {
    // Of a pair that shares a cell, the step's start lies within √2 cells and two segments of the other's start, and
    // each of the numerators and the denominator is rounded by a few units of the last place of its products; with
    // the denominator at its least size, t and u move by at most this slip, while the test keeps 0.1 % from each end:
    // a pair that passes then truly crosses inside both segments.
    constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;
    const double slip = kUnitRoundoff * (12 * cellSize * longest + 22 * longest * longest) / kLeastCrossingDenominator;
    return slip < 5e-4;
}

SegmentGrid::CellBox SegmentGrid::cellBox(const BucketGrid& layout, Point a, Point b) noexcept {
    const std::int64_t ia = layout.cellOf(a.x - layout.originX);
    const std::int64_t ib = layout.cellOf(b.x - layout.originX);
    const std::int64_t ja = layout.cellOf(a.y - layout.originY);
    const std::int64_t jb = layout.cellOf(b.y - layout.originY);
    return {std::max<std::int64_t>(std::min(ia, ib), 0), std::min(std::max(ia, ib), layout.columns - 1),
            std::max<std::int64_t>(std::min(ja, jb), 0), std::min(std::max(ja, jb), layout.rows - 1)};
}

SegmentGrid::CellBoxes SegmentGrid::cellBoxes(Point a, Point b) const noexcept {
    if (!searchHalvesCells_) {
        const CellBox counted = cellBox(grid_, a, b);
        return {counted, searchesFiner_ ? cellBox(search_, a, b) : counted};
    }
    // Ends on the grid's side of its origin, as every step of a drawing has, truncate to their cells as they are and
    // need no clamp to the first column or row.
    constexpr double kNear = 1 << 30;
#if defined(__x86_64__)
    // The same quotients, x and y side by side; the least and greatest truncate to the least and greatest cells.
    const __m128d origin = _mm_set_pd(grid_.originY, grid_.originX);
    const __m128d side = _mm_set1_pd(grid_.cellSize);
    const __m128d fromA = _mm_div_pd(_mm_sub_pd(_mm_set_pd(a.y, a.x), origin), side);
    const __m128d fromB = _mm_div_pd(_mm_sub_pd(_mm_set_pd(b.y, b.x), origin), side);
    const __m128d zero = _mm_setzero_pd();
    const __m128d near = _mm_set1_pd(kNear);
    const __m128d within = _mm_and_pd(_mm_and_pd(_mm_cmpge_pd(fromA, zero), _mm_cmpge_pd(fromB, zero)),
                                      _mm_and_pd(_mm_cmplt_pd(fromA, near), _mm_cmplt_pd(fromB, near)));
    if (_mm_movemask_pd(within) == 3) {
        const __m128d least = _mm_min_pd(fromA, fromB);
        const __m128d greatest = _mm_max_pd(fromA, fromB);
        const auto box = [](const BucketGrid& layout, __m128d from, __m128d to) {
            const __m128i first = _mm_cvttpd_epi32(from);
            const __m128i last = _mm_cvttpd_epi32(to);
            return CellBox{_mm_cvtsi128_si32(first),
                           std::min<std::int64_t>(_mm_cvtsi128_si32(last), layout.columns - 1),
                           _mm_cvtsi128_si32(_mm_shuffle_epi32(first, 1)),
                           std::min<std::int64_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(last, 1)), layout.rows - 1)};
        };
        return {box(grid_, least, greatest), box(search_, _mm_add_pd(least, least), _mm_add_pd(greatest, greatest))};
    }
    const double xa = _mm_cvtsd_f64(fromA);
    const double xb = _mm_cvtsd_f64(fromB);
    const double ya = _mm_cvtsd_f64(_mm_unpackhi_pd(fromA, fromA));
    const double yb = _mm_cvtsd_f64(_mm_unpackhi_pd(fromB, fromB));
#else
    const double xa = (a.x - grid_.originX) / grid_.cellSize;
    const double xb = (b.x - grid_.originX) / grid_.cellSize;
    const double ya = (a.y - grid_.originY) / grid_.cellSize;
    const double yb = (b.y - grid_.originY) / grid_.cellSize;
    if ((xa >= 0) & (xb >= 0) & (ya >= 0) & (yb >= 0) & (xa < kNear) & (xb < kNear) & (ya < kNear) & (yb < kNear)) {
        const auto box = [](const BucketGrid& layout, double fromX, double toX, double fromY, double toY) {
            const auto ia = std::int64_t(fromX);
            const auto ib = std::int64_t(toX);
            const auto ja = std::int64_t(fromY);
            const auto jb = std::int64_t(toY);
            return CellBox{std::min(ia, ib), std::min(std::max(ia, ib), layout.columns - 1), std::min(ja, jb),
                           std::min(std::max(ja, jb), layout.rows - 1)};
        };
        return {box(grid_, xa, xb, ya, yb), box(search_, 2 * xa, 2 * xb, 2 * ya, 2 * yb)};
    }
#endif
    // The quotients of the ends' offsets by a layout's side, in x and in y.
    const auto box = [](const BucketGrid& layout, double fromX, double toX, double fromY, double toY) {
        const std::int64_t ia = BucketGrid::truncatedCell(fromX);
        const std::int64_t ib = BucketGrid::truncatedCell(toX);
        const std::int64_t ja = BucketGrid::truncatedCell(fromY);
        const std::int64_t jb = BucketGrid::truncatedCell(toY);
        return CellBox{std::max<std::int64_t>(std::min(ia, ib), 0), std::min(std::max(ia, ib), layout.columns - 1),
                       std::max<std::int64_t>(std::min(ja, jb), 0), std::min(std::max(ja, jb), layout.rows - 1)};
    };
    return {box(grid_, xa, xb, ya, yb), box(search_, 2 * xa, 2 * xb, 2 * ya, 2 * yb)};
}

double* SegmentGrid::LaneStore::take(unsigned order) {
    if (std::vector<double*>& unused = unused_[order]; !unused.empty()) {
        double* const run = unused.back();
        unused.pop_back();
        return run;
    }
    const std::size_t count = (std::size_t{1} << order) * kBlock;
    if (count > left_) {
        if (count > kSlabLanes / 4) {
            // A run too large to leave a slab much use: one of its own.
            slabs_.push_back(std::make_unique_for_overwrite<double[]>(count));
            return slabs_.back().get();
        }
        slabs_.push_back(std::make_unique_for_overwrite<double[]>(kSlabLanes));
        next_ = slabs_.back().get();
        left_ = kSlabLanes;
    }
    double* const run = next_;
    next_ += count;
    left_ -= count;
    return run;
}

void SegmentGrid::append(Cell& cell, Point start, Point span) {
    const std::size_t lane = cell.count % kLanes;
    if (lane == 0) {
        if (cell.lanes == nullptr) {
            cell.order = kFirstCellOrder;
            cell.lanes = lanes_.take(cell.order);
        } else if (cell.blocks == std::uint32_t{1} << cell.order) {
            double* const lanes = lanes_.take(cell.order + 1);
            std::copy(static_cast<const double*>(cell.lanes), cell.end(), lanes);
            lanes_.giveBack(cell.lanes, cell.order);
            cell.lanes = lanes;
            ++cell.order;
        }
        std::fill_n(cell.lanes + std::size_t(cell.blocks) * kBlock, kBlock, std::numeric_limits<double>::quiet_NaN());
        ++cell.blocks;
    }
    double* const block = cell.lanes + std::size_t(cell.blocks - 1) * kBlock;
    block[lane] = start.x;
    block[kLanes + lane] = start.y;
    block[2 * kLanes + lane] = span.x;
    block[3 * kLanes + lane] = span.y;
    ++cell.count;
}

void SegmentGrid::insert(Point a, Point b) {
    const bool asQueried = a == lastQuery_.a && b == lastQuery_.b;
    const CellBoxes boxes = asQueried ? CellBoxes{lastQuery_.counted, lastQuery_.searched} : cellBoxes(a, b);
    const CellBox& counted = boxes.counted;
    for (std::int64_t j = counted.j0; j <= counted.j1; ++j)
        for (std::int64_t i = counted.i0; i <= counted.i1; ++i)
            tallies_[std::size_t(j * grid_.columns + i)].add(i == counted.i0, j == counted.j0);
    const CellBox& searched = boxes.searched;
    for (std::int64_t j = searched.j0; j <= searched.j1; ++j)
        for (std::int64_t i = searched.i0; i <= searched.i1; ++i)
            append(cells_[std::size_t(j * search_.columns + i)], a, b - a);
}

double SegmentGrid::firstCrossing(const CellBox& box, Point a, Point d) const noexcept {
    double bestT = kNoCrossing;
    for (std::int64_t j = box.j0; j <= box.j1; ++j)
        for (std::int64_t i = box.i0; i <= box.i1; ++i) {
            const Cell& cell = cells_[std::size_t(j * search_.columns + i)];
            for (std::size_t k = 0; k < cell.count; ++k) {
                const double* const block = cell.lanes + k / kLanes * kBlock;
                const std::size_t lane = k % kLanes;
                testEntry({block[lane], block[kLanes + lane]}, {block[2 * kLanes + lane], block[3 * kLanes + lane]}, a,
                          d, bestT);
            }
        }
    return bestT;
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] double SegmentGrid::firstCrossingFourAtATime(const CellBox& box, Point a,
                                                                     Point d) const noexcept {
    const __m256d ax = _mm256_set1_pd(a.x);
    const __m256d ay = _mm256_set1_pd(a.y);
    const __m256d dx = _mm256_set1_pd(d.x);
    const __m256d dy = _mm256_set1_pd(d.y);
    // The least t of each lane: the least of all, as `testEntry` keeps it, whatever the order.
    __m256d bestT = _mm256_set1_pd(kNoCrossing);
    for (std::int64_t j = box.j0; j <= box.j1; ++j)
        for (std::int64_t i = box.i0; i <= box.i1; ++i) {
            const Cell& cell = cells_[std::size_t(j * search_.columns + i)];
            const double* const end = cell.end();
            for (const double* block = cell.lanes; block < end; block += kBlock)
                if (const FourCrossings four = fourCrossings(block, ax, ay, dx, dy); mayCross(four))
                    bestT = _mm256_min_pd(bestT, crossingTs(four));
        }
    return leastLane(bestT);
}
#endif

std::optional<Point> SegmentGrid::firstHit(Point a, Point b) const {
    const auto [counted, searched] = cellBoxes(a, b);
    lastQuery_ = {a, b, counted, searched};
    for (std::int64_t j = counted.j0; j <= counted.j1; ++j)
        for (std::int64_t i = counted.i0; i <= counted.i1; ++i)
            tested_ += tallies_[std::size_t(j * grid_.columns + i)].newTo(i == counted.i0, j == counted.j0);
    if (searched.isEmpty())
        return std::nullopt;
    const Point d = b - a;
    // A segment in several of the cells is tested again in each: the same t again never replaces the nearest crossing
    // found, which is the one examined first at equal t.
#if defined(__x86_64__)
    const double bestT = testsFourLanes_ ? firstCrossingFourAtATime(searched, a, d) : firstCrossing(searched, a, d);
#else
    const double bestT = firstCrossing(searched, a, d);
#endif
    if (bestT == kNoCrossing)
        return std::nullopt;
    return a + d * bestT;
}

}  // namespace penloom
