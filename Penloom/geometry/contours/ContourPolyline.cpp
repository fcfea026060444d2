#include "Penloom/geometry/contours/ContourPolyline.h"

#include "Penloom/geometry/SmoothCurve.h"

namespace penloom {

using platform::Point;

namespace {

constexpr double kMinSquaredChordLength = 1e-12;
constexpr double kMaxSquaredClosingGap = 0.01;

struct FarthestPoint {
    std::size_t index = 0;
    double squaredDistance = 0;
};

/// The point between `first` and `last` that lies farthest from the line through them; the earliest of equals.
FarthestPoint farthestFromChord(std::span<const Point> points, std::size_t first, std::size_t last) {
    const Point chord = points[last] - points[first];
    const double squaredLength = dot(chord, chord);
    FarthestPoint farthest;
    for (std::size_t i = first + 1; i < last; ++i) {
        const Point offset = points[i] - points[first];
        const double area = cross(chord, offset);
        const double squaredDistance =
            squaredLength < kMinSquaredChordLength ? dot(offset, offset) : area * area / squaredLength;
        if (squaredDistance > farthest.squaredDistance)
            farthest = {i, squaredDistance};
    }
    return farthest;
}

}  // namespace

Polyline simplifyPolyline(std::span<const Point> polyline, double tolerance) {
    if (polyline.size() < 3 || !(tolerance > 0))
        return {polyline.begin(), polyline.end()};

    // Kept points that are still ahead wait on a stack: recursion could go as deep as the polyline is long.
    Polyline kept{polyline.front()};
    std::vector<std::size_t> ahead{polyline.size() - 1};
    for (std::size_t first = 0; !ahead.empty();) {
        const FarthestPoint farthest = farthestFromChord(polyline, first, ahead.back());
        if (farthest.squaredDistance > tolerance * tolerance) {
            ahead.push_back(farthest.index);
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
