#include "Penloom/geometry/Polyline.h"

#include "platform/graphics/BoundsBuilder.h"

namespace penloom {

using platform::Point;

double polylineLength(std::span<const Point> polyline) noexcept {
    double total = 0;
    for (std::size_t i = 1; i < polyline.size(); ++i)
        total += distance(polyline[i - 1], polyline[i]);
    return total;
}

bool isShorterThan(std::span<const Point> polyline, double length) noexcept {
    // Adding a length never lowers a sum, so one that has reached `length` stays there.
    double total = 0;
    for (std::size_t i = 1; i < polyline.size(); ++i)
        if ((total += distance(polyline[i - 1], polyline[i])) >= length)
            return false;
    return total < length;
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
