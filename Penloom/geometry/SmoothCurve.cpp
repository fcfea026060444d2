#include "Penloom/geometry/SmoothCurve.h"

#include <algorithm>

namespace penloom {

using platform::Point;

namespace {

constexpr double kTangentDivisor = 6;

template <typename Sink>
void addSpan(Point before, Point from, Point to, Point after, Sink& path) {
    path.cubicTo(from + (to - before) / kTangentDivisor, to - (after - from) / kTangentDivisor, to);
}

}  // namespace

template <typename Sink>
void addSmoothCurve(std::span<const Point> points, Sink& path) {
    if (points.size() < 2)
        return;
    if (points.size() == 2)
        return path.addLines(points);
    const std::size_t last = points.size() - 1;
    path.moveTo(points.front());
    for (std::size_t i = 0; i < last; ++i)
        addSpan(points[i == 0 ? 0 : i - 1], points[i], points[i + 1], points[std::min(i + 2, last)], path);
}

template <typename Sink>
void addClosedSmoothCurve(std::span<const Point> points, Sink& path) {
    if (points.size() < 2)
        return;
    // An index past the last point, by less than the count, wraps around to the start.
    const std::size_t count = points.size();
    const auto at = [&](std::size_t index) { return points[index < count ? index : index - count]; };
    path.moveTo(points.front());
    for (std::size_t i = 0; i < count; ++i)
        addSpan(at(i + count - 1), at(i), at(i + 1), at(i + 2), path);
    path.close();
}

template void addSmoothCurve(std::span<const Point>, platform::Path&);
template void addSmoothCurve(std::span<const Point>, platform::Path::PartWriter&);
template void addClosedSmoothCurve(std::span<const Point>, platform::Path&);
template void addClosedSmoothCurve(std::span<const Point>, platform::Path::PartWriter&);

}  // namespace penloom
