#include "Penloom/geometry/Polyline.h"

#include "platform/graphics/BoundsBuilder.h"

#include <cfloat>
#include <cmath>

namespace penloom {

using platform::Point;

double polylineLength(std::span<const Point> polyline) noexcept {
    double total = 0;
    for (std::size_t i = 1; i < polyline.size(); ++i)
        total += distance(polyline[i - 1], polyline[i]);
    return total;
}

bool isShorterThan(std::span<const Point> polyline, double length) noexcept {
    if (surelyReaches(polyline, length))
        return false;
    // Adding a length never lowers a sum, so one that has reached `length` stays there.
    double total = 0;
    for (std::size_t i = 1; i < polyline.size(); ++i)
        if ((total += distance(polyline[i - 1], polyline[i])) >= length)
            return false;
    return total < length;
}

bool surelyReaches(std::span<const Point> polyline, double length) noexcept {
    // Each root lies within 2⁻⁵¹ of the segment's true length, `hypot` within 2⁻⁵², and each of n sums rounds by 2⁻⁵³,
    // so the two running sums differ by less than n × 2⁻⁴⁹ of the larger; a square too small for normal doubles adds
    // at most 2⁻⁵³⁷ to a root. A root sum past the margins is matched by the exact sum at the same segment.
    const auto count = static_cast<double>(polyline.size());
    const double threshold = length * (1 + count * 0x1p-46) + count * 0x1p-500;
    double total = 0;
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const Point step = polyline[i] - polyline[i - 1];
        // A square past the largest double, and not a number, fail the bound: the exact sum tells those.
        if ((total += std::sqrt(step.x * step.x + step.y * step.y)) >= threshold)
            return total <= DBL_MAX;
    }
    return false;
}

platform::Rect boundingBox(std::span<const Point> points) noexcept {
    platform::BoundsBuilder bounds;
    for (const Point point : points)
        bounds.add(point);
    return bounds.rect();
}

double boundingBoxArea(std::span<const Polyline> polylines) noexcept {
    platform::BoundsBuilder bounds;
    for (const Polyline& polyline : polylines)
        for (const Point point : polyline)
            bounds.add(point);
    const platform::Rect box = bounds.rect();
    return box.isEmpty() ? 0 : box.width * box.height;
}

platform::Path pathFromPolylines(std::span<const Polyline> polylines, double scale) {
    std::size_t pointCount = 0;
    for (const Polyline& polyline : polylines)
        pointCount += polyline.size();

    platform::Path path;
    path.reserve(pointCount);
    for (const Polyline& polyline : polylines) {
        if (polyline.size() < 2)
            continue;
        path.moveTo(polyline.front() * scale);
        for (std::size_t i = 1; i < polyline.size(); ++i)
            path.lineTo(polyline[i] * scale);
    }
    return path;
}

}  // namespace penloom
