#pragma once

#include "platform/graphics/Point.h"
#include "platform/graphics/Rect.h"

#include <vector>

namespace penloom {

/// A tile outline in page points; the last vertex joins the first. Builders make both turning senses.
using TilePolygon = std::vector<platform::Point>;

/// The polygon functions with which the tessellation engine opens gaps between tiles and cuts them to the page.
namespace TessellationGeometry {

/// Whether every turn has the same sense, collinear vertices ignored; fewer than 3 vertices count as convex.
[[nodiscard]] bool isConvex(const TilePolygon& polygon);
/// Every vertex moved `distance` toward the mean of the vertices, stopping there.
[[nodiscard]] TilePolygon shrinkTowardCentroid(const TilePolygon& polygon, double distance);
/// Every edge moved `distance` inward, the new vertices where neighbouring moved edges cross.
[[nodiscard]] TilePolygon insetByEdges(const TilePolygon& polygon, double distance);
/// Whether an inset of `original` still has its turning sense and every edge its direction: a gap wider than a
/// tile's inner radius turns it inside out over its neighbours.
[[nodiscard]] bool keepsOrientation(const TilePolygon& original, const TilePolygon& inset);
/// Twice the signed area, positive for counter-clockwise in a y-up frame.
[[nodiscard]] double doubleSignedArea(const TilePolygon& polygon);
/// Sutherland–Hodgman against the rectangle's left, right, top and bottom sides; points on a side are inside.
[[nodiscard]] TilePolygon clip(const TilePolygon& polygon, const platform::Rect& rect);

}  // namespace TessellationGeometry
}  // namespace penloom
