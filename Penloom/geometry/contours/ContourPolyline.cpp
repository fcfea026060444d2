#include "Penloom/geometry/contours/ContourPolyline.h"

#include "Penloom/geometry/FarthestPointSearch.h"
#include "Penloom/geometry/SmoothCurve.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

namespace penloom {

using platform::Point;

namespace {

constexpr double kMinSquaredChordLength = 1e-12;
constexpr double kMaxSquaredClosingGap = 0.01;

/// Ranges at most this long are scanned rather than searched, as the search itself does with short ranges.
constexpr std::size_t kLongestLineScan = 256;

/// What `farthestFromLineScanned` finds besides an index.
enum : std::size_t { kNoneFarther = SIZE_MAX, kCannotTell = SIZE_MAX - 1 };

/// As the search with the squared distance from the line through `start` along `chord`, for a short range. The
/// squared areas cross(chord, p − start)² order the points as their distances do without a division each: dividing
/// by the same positive length keeps their order, and only rounding may make a smaller area's distance equal the
/// largest one's. So the largest area is found, its distance taken, and the earlier points that may round to that
/// distance are divided to find the earliest farthest point, as a scan of the distances would. `kCannotTell` when
/// the distances leave the normal range, for the caller to search.
std::size_t farthestFromLineScanned(std::span<const Point> points, std::size_t begin, std::size_t end, Point start,
                                    Point chord, double squaredLength, double squaredTolerance) {
    const auto squaredArea = [&](std::size_t index) {
        const double area = cross(chord, points[index] - start);
        return area * area;
    };
    double largest = -HUGE_VAL;
    std::size_t farthest = begin;
    for (std::size_t index = begin; index < end; ++index)
        if (const double area = squaredArea(index); area > largest)
            largest = area, farthest = index;
    const double distance = largest / squaredLength;
    if (!(distance > squaredTolerance))
        return kNoneFarther;
    if (!(distance >= 0x1p-1000 && distance <= DBL_MAX && largest <= DBL_MAX && squaredLength <= DBL_MAX))
        return kCannotTell;
    // A quotient that rounds to `distance` comes from an area within a few units in the last place of the largest.
    const double least = largest * (1 - 0x1p-50);
    for (std::size_t index = begin; index < farthest; ++index)
        if (const double area = squaredArea(index); area >= least && area / squaredLength == distance)
            return index;
    return farthest;
}

/// The point between `first` and `last` that lies farther than `tolerance` from the line through them, the earliest
/// of the farthest; none when the chord can stand for them all.
std::optional<std::size_t> splitIndex(const FarthestPointSearch& search, std::span<const Point> points,
                                      std::size_t first, std::size_t last, double squaredTolerance) {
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

Polyline simplifyPolyline(std::span<const Point> polyline, double tolerance) {
    if (polyline.size() < 3 || !(tolerance > 0))
        return {polyline.begin(), polyline.end()};

    // Kept points that are still ahead wait on a stack: recursion could go as deep as the polyline is long.
    const FarthestPointSearch search(polyline);
    const double squaredTolerance = tolerance * tolerance;
    Polyline kept{polyline.front()};
    std::vector<std::size_t> ahead{polyline.size() - 1};
    for (std::size_t first = 0; !ahead.empty();) {
        if (const auto split = splitIndex(search, polyline, first, ahead.back(), squaredTolerance)) {
            ahead.push_back(*split);
            continue;
        }
        first = ahead.back();
        ahead.pop_back();
        kept.push_back(polyline[first]);
    }
    return kept;
}

template <typename Sink>
void appendContourPolyline(std::span<const Point> polyline, Sink& path) {
    if (polyline.size() < 2)
        return;
    const Point gap = polyline.back() - polyline.front();
    if (polyline.size() > 2 && dot(gap, gap) < kMaxSquaredClosingGap)
        addClosedSmoothCurve(polyline.first(polyline.size() - 1), path);
    else
        addSmoothCurve(polyline, path);
}

template void appendContourPolyline(std::span<const Point>, platform::Path&);
template void appendContourPolyline(std::span<const Point>, platform::Path::PartWriter&);

}  // namespace penloom
