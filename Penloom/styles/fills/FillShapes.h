#pragma once

#include "Penloom/geometry/PolygonOperations.h"
#include "platform/graphics/Path.h"

namespace penloom {

/// Whether the path has anything that a fill could fill. Cheap: nothing is flattened.
[[nodiscard]] bool pathHasClosedSubpath(const platform::Path& path);

/// The shapes that fills work on, in path order: the subpaths of at least three points that are closed or end within
/// 2 pt of their start. Shapes with a coordinate that is not finite are left out.
[[nodiscard]] std::vector<Polygon> closedPolylines(const platform::Path& path);

/// `closedPolylines` with each shape thinned evenly to at most 400 vertices, for the fills whose cost grows fastest.
[[nodiscard]] std::vector<Polygon> reducedClosedPolylines(const platform::Path& path);

/// A fill's `boundaryInset` held to 0...0.45; NaN counts as 0.
[[nodiscard]] double clampedBoundaryInset(double boundaryInset);

/// The shape shrunk about the mean of its vertices by a fill's `boundaryInset`.
[[nodiscard]] Polygon shrunkByBoundaryInset(Polygon shape, double boundaryInset);

}  // namespace penloom
