#pragma once

#include "platform/graphics/Path.h"

#include <span>
#include <vector>

namespace penloom {

/// Points joined by straight segments. A closed outline repeats its first point at the end.
using Polyline = std::vector<platform::Point>;

/// The sum of the segments' lengths.
[[nodiscard]] double polylineLength(std::span<const platform::Point> polyline) noexcept;
/// Whether `polylineLength(polyline) < length`, reading only as many segments as it takes to tell.
[[nodiscard]] bool isShorterThan(std::span<const platform::Point> polyline, double length) noexcept;
/// Whether the running sum of `polylineLength` surely reaches `length` at some segment: told from square roots of
/// the squared segments, which cost a fraction of the exact lengths and stray from them by far less than the margin
/// allowed. False when it cannot tell, as where the lengths are close or a square leaves the range of doubles.
[[nodiscard]] bool surelyReaches(std::span<const platform::Point> polyline, double length) noexcept;

/// The bounds of the finite points; null when there are none.
[[nodiscard]] platform::Rect boundingBox(std::span<const platform::Point> points) noexcept;

/// The area of the bounding box around all the polylines; 0 when they have no points.
[[nodiscard]] double boundingBoxArea(std::span<const Polyline> polylines) noexcept;

/// One open subpath for each polyline of at least two points, every coordinate multiplied by `scale`.
[[nodiscard]] platform::Path pathFromPolylines(std::span<const Polyline> polylines, double scale = 1);

}  // namespace penloom
