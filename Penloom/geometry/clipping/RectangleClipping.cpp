#include "Penloom/geometry/clipping/RectangleClipping.h"

#include "Penloom/geometry/PolylineCollector.h"

#include <algorithm>

namespace penloom {

using platform::Point;
using platform::Rect;

namespace {

/// One Liang–Barsky step: narrows `range` to one edge's inner side, and says whether anything is left. The segment
/// starts `room` inside the edge and moves `outward` towards it.
bool narrow(ParameterRange& range, double outward, double room) {
    if (outward == 0)
        return room >= 0;
    const double crossing = room / outward;
    if (outward < 0) {
        range.enter = std::max(range.enter, crossing);
        return crossing <= range.exit;
    }
    range.exit = std::min(range.exit, crossing);
    return crossing >= range.enter;
}

/// Rounding can put a crossing outside the rectangle, by far when the segment is very long.
Point heldInside(Point point, const Rect& rect) {
    return {std::clamp(point.x, rect.minX(), rect.maxX()), std::clamp(point.y, rect.minY(), rect.maxY())};
}

void collectInside(std::span<const Point> polyline, const Rect& rect, PolylineCollector& pieces) {
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const auto inside = clipSegment({polyline[i - 1], polyline[i]}, rect);
        if (!inside || inside->startClipped)
            pieces.finish();
        if (!inside)
            continue;
        pieces.addSegment(inside->start, inside->end);
        if (inside->endClipped)
            pieces.finish();
    }
}

}  // namespace

std::optional<ParameterRange> rangeInsideRect(const Segment& segment, const Rect& rect) noexcept {
    const Point start = segment.start;
    const Point delta = segment.end - start;
    ParameterRange range;
    if (delta.isFinite() && narrow(range, -delta.x, start.x - rect.minX()) &&
        narrow(range, delta.x, rect.maxX() - start.x) && narrow(range, -delta.y, start.y - rect.minY()) &&
        narrow(range, delta.y, rect.maxY() - start.y))
        return range;
    return std::nullopt;
}

std::optional<ClippedSegment> clipSegment(const Segment& segment, const Rect& rect) noexcept {
    const auto range = rangeInsideRect(segment, rect);
    if (!range)
        return std::nullopt;
    const bool startClipped = range->enter > 0;
    const bool endClipped = range->exit < 1;
    const Point start = startClipped ? lerp(segment.start, segment.end, range->enter) : segment.start;
    const Point end = endClipped ? lerp(segment.start, segment.end, range->exit) : segment.end;
    return ClippedSegment{heldInside(start, rect), heldInside(end, rect), startClipped, endClipped};
}

std::vector<Polyline> clipPolyline(std::span<const Point> polyline, const Rect& rect) {
    PolylineCollector pieces;
    collectInside(polyline, rect, pieces);
    return std::move(pieces).take();
}

std::vector<Polyline> clipPolylines(std::span<const Polyline> polylines, const Rect& rect) {
    PolylineCollector pieces;
    for (const Polyline& polyline : polylines) {
        collectInside(polyline, rect, pieces);
        pieces.finish();
    }
    return std::move(pieces).take();
}

}  // namespace penloom
