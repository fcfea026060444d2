#include "Penloom/geometry/contours/ContourPolyline.h"

#include "Penloom/geometry/FarthestPointSearch.h"
#include "Penloom/geometry/SmoothCurve.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace penloom {

using platform::Point;

namespace {

constexpr double kMinSquaredChordLength = 1e-12;
constexpr double kMaxSquaredClosingGap = 0.01;

/// Ranges at most this long are scanned rather than searched, as the search itself does with short ranges.
constexpr std::size_t kLongestLineScan = 256;

/// What `farthestFromLineScanned` finds besides an index.
enum : std::size_t { kNoneFarther = SIZE_MAX, kCannotTell = SIZE_MAX - 1 };

/// The index of the first of `areas`, which start at `begin`, whose quotient by `squaredLength` rounds to that of the
/// largest: one within a few units in the last place of it, and the first of the largest is one. `areas` holds
/// `kLongestLineScan` values, a multiple of 4, of which those after the largest may be unset.
std::size_t earliestOfLargest(std::span<const double, kLongestLineScan> areas, std::size_t begin, double largest,
                              double squaredLength) {
    const double least = largest * (1 - 0x1p-50);
    const auto isFirst = [&](double area) {
        return area >= least && (area == largest || area / squaredLength == largest / squaredLength);
    };
#if defined(__SSE2__)
    // Four areas at a time are held against the least, and only those at or above it are divided, in order. The
    // largest ends the search within the array, so the areas read after it are never taken.
    const __m128d bound = _mm_set1_pd(least);
    for (std::size_t offset = 0;; offset += 4) {
        const int low = _mm_movemask_pd(_mm_cmpge_pd(_mm_loadu_pd(&areas[offset]), bound));
        const int high = _mm_movemask_pd(_mm_cmpge_pd(_mm_loadu_pd(&areas[offset + 2]), bound));
        for (unsigned atLeast = unsigned(low | high << 2); atLeast != 0; atLeast &= atLeast - 1)
            if (const std::size_t at = offset + std::size_t(std::countr_zero(atLeast)); isFirst(areas[at]))
                return begin + at;
    }
#else
    for (std::size_t offset = 0;; ++offset)
        if (isFirst(areas[offset]))
            return begin + offset;
#endif
}

/// As the search with the squared distance from the line through `start` along `chord`, for a short range. The
/// squared areas cross(chord, p − start)² order the points as their distances do without a division each: dividing
/// by the same positive length keeps their order, and only rounding may make a smaller area's distance equal the
/// largest one's. So the largest area is found, its distance taken, and the earliest point whose area may round to
/// that distance is divided to find the earliest farthest point, as a scan of the distances would. `kCannotTell`
/// when the distances leave the normal range, for the caller to search. The areas are kept, and the largest is found
/// in `kScanLanes` lanes, each over every `kScanLanes`th point, so that no comparison waits for the one before.
std::size_t farthestFromLineScanned(std::span<const Point> points, std::size_t begin, std::size_t end, Point start,
                                    Point chord, double squaredLength, double squaredTolerance) {
    constexpr std::size_t kScanLanes = 4;
    const std::size_t count = end - begin;
    std::array<double, kLongestLineScan> areas;
    const auto squaredArea = [&](std::size_t offset) {
        const double area = cross(chord, points[begin + offset] - start);
        return areas[offset] = area * area;
    };
    // Not-a-number is passed by, as it is never larger.
    const auto larger = [](double area, double largest) { return area > largest ? area : largest; };
    std::array<double, kScanLanes> lanes{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    std::size_t offset = 0;
#if defined(__SSE2__)
    // Two points in each register, by the same products and difference as `cross`, so each area is the one above;
    // the largest of the lanes does not depend on which lane holds an area. `maxpd` keeps its second operand unless
    // the first is larger, as `larger` does.
    const __m128d startX = _mm_set1_pd(start.x), startY = _mm_set1_pd(start.y);
    const __m128d chordX = _mm_set1_pd(chord.x), chordY = _mm_set1_pd(chord.y);
    __m128d evenPair = _mm_set1_pd(-HUGE_VAL), oddPair = evenPair;
    const auto squaredAreas = [&](std::size_t offset) {
        const __m128d first = _mm_loadu_pd(&points[begin + offset].x);
        const __m128d second = _mm_loadu_pd(&points[begin + offset + 1].x);
        const __m128d dx = _mm_sub_pd(_mm_unpacklo_pd(first, second), startX);
        const __m128d dy = _mm_sub_pd(_mm_unpackhi_pd(first, second), startY);
        const __m128d area = _mm_sub_pd(_mm_mul_pd(chordX, dy), _mm_mul_pd(chordY, dx));
        const __m128d squared = _mm_mul_pd(area, area);
        _mm_storeu_pd(&areas[offset], squared);
        return squared;
    };
    for (; offset + kScanLanes <= count; offset += kScanLanes) {
        evenPair = _mm_max_pd(squaredAreas(offset), evenPair);
        oddPair = _mm_max_pd(squaredAreas(offset + 2), oddPair);
    }
    _mm_storeu_pd(&lanes[0], evenPair);
    _mm_storeu_pd(&lanes[2], oddPair);
#else
    for (; offset + kScanLanes <= count; offset += kScanLanes)
        for (std::size_t lane = 0; lane < kScanLanes; ++lane)
            lanes[lane] = larger(squaredArea(offset + lane), lanes[lane]);
#endif
    for (; offset < count; ++offset)
        lanes[0] = larger(squaredArea(offset), lanes[0]);
    const double largest = std::max({lanes[0], lanes[1], lanes[2], lanes[3]});
    // Whether the largest area's distance, rounded, lies beyond the tolerance, told without waiting for the quotient
    // where the area lies clearly above or below the tolerance's area: between powers of 2 far from the ends of the
    // range the product and the margins round by a few units in the last place, so an area beyond one margin has a
    // quotient that rounds to the same side, and one within the margins, a normal one.
    constexpr double kLeastPlain = 0x1p-400;
    constexpr double kMostPlain = 0x1p400;
    constexpr double kQuotientMargin = 0x1p-40;
    if (squaredLength >= kLeastPlain && squaredLength <= kMostPlain && squaredTolerance >= kLeastPlain &&
        squaredTolerance <= kMostPlain && largest <= kMostPlain) {
        const double toleranceArea = squaredTolerance * squaredLength;
        if (largest < toleranceArea * (1 - kQuotientMargin))
            return kNoneFarther;
        if (largest > toleranceArea * (1 + kQuotientMargin))
            return earliestOfLargest(areas, begin, largest, squaredLength);
    }
    const double distance = largest / squaredLength;
    if (!(distance > squaredTolerance))
        return kNoneFarther;
    if (!(distance >= 0x1p-1000 && distance <= DBL_MAX && largest <= DBL_MAX && squaredLength <= DBL_MAX))
        return kCannotTell;
    return earliestOfLargest(areas, begin, largest, squaredLength);
}

/// The point between `first` and `last` that lies farther than `tolerance` from the line through them, the earliest
/// of the farthest; none when the chord can stand for them all.
std::optional<std::size_t> splitIndex(const FarthestPointSearch& search, std::span<const Point> points,
                                      std::size_t first, std::size_t last, double squaredTolerance) {
    // Neighbours have no point between them.
    if (last - first < 2)
        return std::nullopt;
    const Point start = points[first];
    const Point chord = points[last] - start;
    const double squaredLength = dot(chord, chord);
    // Squared distances from a point or a line are convex, so over a box they peak at a corner, as the search needs.
    if (squaredLength < kMinSquaredChordLength)
        return search.farthest(first + 1, last, squaredTolerance, [&](Point p) { return dot(p - start, p - start); });
    if (last - first - 1 <= kLongestLineScan)
        switch (const std::size_t scanned =
                    farthestFromLineScanned(points, first + 1, last, start, chord, squaredLength, squaredTolerance)) {
        case kNoneFarther:
            return std::nullopt;
        case kCannotTell:
            break;
        default:
            return scanned;
        }
    return search.farthest(first + 1, last, squaredTolerance, [&](Point p) {
        const double area = cross(chord, p - start);
        return area * area / squaredLength;
    });
}

}  // namespace

void simplifyPolyline(std::span<const Point> polyline, double tolerance, Polyline& kept) {
    if (polyline.size() < 3 || !(tolerance > 0))
        return kept.assign(polyline.begin(), polyline.end());

    // Kept points that are still ahead wait on a stack: recursion could go as deep as the polyline is long. The stack
    // grows in the thread's own room, kept from one polyline to the next.
    thread_local std::vector<std::size_t> ahead;
    const FarthestPointSearch search(polyline);
    const double squaredTolerance = tolerance * tolerance;
    kept.assign(1, polyline.front());
    ahead.assign(1, polyline.size() - 1);
    for (std::size_t first = 0; !ahead.empty();) {
        if (const auto split = splitIndex(search, polyline, first, ahead.back(), squaredTolerance)) {
            ahead.push_back(*split);
            continue;
        }
        first = ahead.back();
        ahead.pop_back();
        kept.push_back(polyline[first]);
    }
}

Polyline simplifyPolyline(std::span<const Point> polyline, double tolerance) {
    // The kept points grow in the thread's own room, and leave in a polyline of their size.
    thread_local Polyline kept;
    simplifyPolyline(polyline, tolerance, kept);
    return {kept.begin(), kept.end()};
}

namespace {

/// Whether `appendContourPolyline` closes the curve through the points.
bool closesContour(std::span<const Point> polyline) noexcept {
    const Point gap = polyline.back() - polyline.front();
    return polyline.size() > 2 && dot(gap, gap) < kMaxSquaredClosingGap;
}

}  // namespace

template <typename Sink>
void appendContourPolyline(std::span<const Point> polyline, Sink& path) {
    if (polyline.size() < 2)
        return;
    if (closesContour(polyline))
        addClosedSmoothCurve(polyline.first(polyline.size() - 1), path);
    else
        addSmoothCurve(polyline, path);
}

platform::PathPartSize contourPolylineSize(std::span<const Point> polyline) {
    const std::size_t count = polyline.size();
    if (count < 2)
        return {};
    // A closed curve: a move, a cubic through each point but the repeated last, and a close.
    if (closesContour(polyline))
        return {.verbs = count + 1, .points = 3 * (count - 1) + 1};
    // Two points: a move and a line; more: a move and a cubic to each point after the first.
    if (count == 2)
        return {.verbs = 2, .points = 2};
    return {.verbs = count, .points = 3 * (count - 1) + 1};
}

template void appendContourPolyline(std::span<const Point>, platform::Path&);
template void appendContourPolyline(std::span<const Point>, platform::Path::PartWriter&);

}  // namespace penloom
