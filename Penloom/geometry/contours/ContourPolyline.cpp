#include "Penloom/geometry/contours/ContourPolyline.h"

#include "Penloom/geometry/FarthestPointSearch.h"
#include "Penloom/geometry/SmoothCurve.h"

#include <optional>

namespace penloom {

using platform::Point;

namespace {

constexpr double kMinSquaredChordLength = 1e-12;
constexpr double kMaxSquaredClosingGap = 0.01;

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

void appendContourPolyline(std::span<const Point> polyline, platform::Path& path) {
    if (polyline.size() < 2)
        return;
    const Point gap = polyline.back() - polyline.front();
    if (polyline.size() > 2 && dot(gap, gap) < kMaxSquaredClosingGap)
        addClosedSmoothCurve(polyline.first(polyline.size() - 1), path);
    else
        addSmoothCurve(polyline, path);
}

}  // namespace penloom
