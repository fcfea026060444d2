#pragma once

#include "Penloom/geometry/Segment.h"

#include <optional>
#include <span>
#include <vector>

namespace penloom {

/// Vertices of a closed shape; the last joins the first without being repeated.
using Polygon = std::vector<platform::Point>;

/// The shoelace area: positive when the vertices turn from the x axis towards the y axis.
[[nodiscard]] double signedPolygonArea(std::span<const platform::Point> polygon) noexcept;

/// The edges of all the polygons, the closing ones included.
[[nodiscard]] std::vector<Segment> polygonEdges(std::span<const Polygon> polygons);

/// The mean of the vertices; the origin when there are none.
[[nodiscard]] platform::Point vertexMean(std::span<const platform::Point> polygon) noexcept;

/// The polygon scaled about the mean of its vertices.
[[nodiscard]] Polygon scalePolygonAboutMean(Polygon polygon, double factor);

/// Drops each vertex that is within 0.1 of the one kept before it, and the last when it is that close to the first.
[[nodiscard]] Polygon cleanPolygon(std::span<const platform::Point> polygon);

/// Drops the vertices at which the outline turns back on itself by more than about 172°.
[[nodiscard]] Polygon removePolygonSpikes(Polygon polygon);

/// The part of the polygon where a·x + b·y ≥ c.
[[nodiscard]] Polygon clipPolygonToHalfPlane(std::span<const platform::Point> polygon, double a, double b, double c);

/// The part of the polygon that lies at least `distance` inside the line of every edge (the exact inset of a convex
/// polygon); none when nothing is left. A negative distance removes less, but never reaches beyond the polygon.
[[nodiscard]] std::optional<Polygon> insetPolygon(std::span<const platform::Point> polygon, double distance);

/// The even-odd test. Edges on the minimum sides count as inside, those on the maximum sides as outside.
[[nodiscard]] bool polygonContains(std::span<const platform::Point> polygon, platform::Point point) noexcept;

/// The distance to the nearest point of the outline, from inside or outside; 0 for fewer than three vertices.
[[nodiscard]] double distanceToPolygonBoundary(std::span<const platform::Point> polygon,
                                               platform::Point point) noexcept;

/// How far a point lies inside the nearest edge line of a convex polygon of positive area; 0 outside it.
[[nodiscard]] double distanceToPolygonEdges(std::span<const platform::Point> polygon, platform::Point point) noexcept;

/// False when an edge of `first` separates the polygons, each grown by `margin`. The full test asks both ways round.
[[nodiscard]] bool convexPolygonsOverlap(std::span<const platform::Point> first,
                                         std::span<const platform::Point> second, double margin) noexcept;

/// The convex hull, with positive area and without collinear vertices. Fewer than three points come back as they
/// are; points that are not finite are ignored.
[[nodiscard]] Polygon convexHull(std::vector<platform::Point> points);

}  // namespace penloom
