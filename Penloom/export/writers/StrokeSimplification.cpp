/*
 * Reduces a polyline with an explicit stack instead of recursion. From the last point reached it
 * tries the chord to the nearest kept point ahead, then either splits the span at the point
 * splitIndex names or accepts the chord and moves on.
 */
#include "Penloom/export/writers/StrokeSimplification.h"

#include "Penloom/geometry/FarthestPointSearch.h"

#include <optional>

namespace penloom {
using platform::Point;
namespace {

/// The point between `first` and `last` that must be kept; none when their chord can stand for all of them.
std::optional<std::size_t> splitIndex(const FarthestPointSearch& search, const Polyline& stroke, std::size_t first,
                                      std::size_t last, double tolerance) {
    const auto farthestBy = [&](const auto& measure) { return search.farthest(first + 1, last, tolerance, measure); };
    if (last - first < 2)
        return std::nullopt;

    const Point start = stroke[first];
    const Point chord = stroke[last] - start;
    const double length = std::sqrt(dot(chord, chord));
    // Equal ends give no direction to measure from and a zero to divide by, so the distance from
    // the start decides.
    if (length == 0)
        return farthestBy([&](Point p) { return std::sqrt(dot(p - start, p - start)); });
    if (const auto beside = farthestBy([&](Point p) { return std::abs(cross(chord, start - p)) / length; }))
        return beside;
    // Points near the line may still lie past an end of the chord, where a stroke doubles back.
    // With a length of 10, a point 13 along measures 3 and one at -2 measures 2.
    return farthestBy([&](Point p) {
        const double along = dot(chord, p - start) / length;
        return std::max(-along, along - length);
    });
}

}  // namespace

Polyline simplifyStroke(Polyline stroke, double tolerance) {
    if (stroke.size() < 3)
        return stroke;

    const FarthestPointSearch search(stroke);
    Polyline kept;
    kept.reserve(stroke.size());
    kept.push_back(stroke.front());
    std::vector<std::size_t> ahead{stroke.size() - 1};  // kept points not reached yet, the nearest last
    std::size_t reached = 0;
    while (!ahead.empty()) {
        if (const auto split = splitIndex(search, stroke, reached, ahead.back(), tolerance)) {
            ahead.push_back(*split);
        } else {
            reached = ahead.back();
            ahead.pop_back();
            kept.push_back(stroke[reached]);
        }
    }
    return kept;
}

}  // namespace penloom
