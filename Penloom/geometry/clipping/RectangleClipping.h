#pragma once

#include "Penloom/geometry/Polyline.h"
#include "Penloom/geometry/Segment.h"

#include <optional>

namespace penloom {

/// A stretch of a segment, as parameters that run from 0 at its start to 1 at its end.
struct ParameterRange {
    double enter = 0;
    double exit = 1;
};

/// The part of a segment that lies inside a rectangle.
struct ClippedSegment {
    platform::Point start;
    platform::Point end;
    bool startClipped = false;  ///< The segment enters the rectangle at `start`.
    bool endClipped = false;    ///< The segment leaves the rectangle at `end`.

    bool operator==(const ClippedSegment&) const = default;
};

/// Where a segment lies inside a rectangle, edges included; none when it misses it or is not finite.
[[nodiscard]] std::optional<ParameterRange> rangeInsideRect(const Segment& segment,
                                                            const platform::Rect& rect) noexcept;

/// The part of a segment inside a rectangle, edges included; none when it misses it or is not finite.
[[nodiscard]] std::optional<ClippedSegment> clipSegment(const Segment& segment, const platform::Rect& rect) noexcept;

/// The pieces of a polyline inside a rectangle, in order, each of at least two points.
[[nodiscard]] std::vector<Polyline> clipPolyline(std::span<const platform::Point> polyline, const platform::Rect& rect);

/// The pieces of all the polylines inside a rectangle, in order.
[[nodiscard]] std::vector<Polyline> clipPolylines(std::span<const Polyline> polylines, const platform::Rect& rect);

}  // namespace penloom
