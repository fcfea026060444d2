#pragma once

#include "Penloom/geometry/Polyline.h"

namespace penloom {

/// The Ramer–Douglas–Peucker reduction: the two ends and the points that lie more than `tolerance` from the line
/// through their kept neighbours. A tolerance that is not positive keeps every point.
[[nodiscard]] Polyline simplifyPolyline(std::span<const platform::Point> polyline, double tolerance);
/// The same into `kept`, which keeps its room, and must not hold the points simplified.
void simplifyPolyline(std::span<const platform::Point> polyline, double tolerance, Polyline& kept);

/// Adds a Catmull–Rom curve through the points as one subpath, closed when the ends are within 0.1 of each other.
/// Two points give a straight line, fewer give nothing. `Sink` is a `platform::Path` or a `platform::Path::PartWriter`.
template <typename Sink>
void appendContourPolyline(std::span<const platform::Point> polyline, Sink& path);

/// What `appendContourPolyline` adds, counted from the points' number and whether the ends meet alone.
[[nodiscard]] platform::PathPartSize contourPolylineSize(std::span<const platform::Point> polyline);

extern template void appendContourPolyline(std::span<const platform::Point>, platform::Path&);
extern template void appendContourPolyline(std::span<const platform::Point>, platform::Path::PartWriter&);

}  // namespace penloom
