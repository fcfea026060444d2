#pragma once

#include "Penloom/engines/tilings/TessellationGeometry.h"
#include "Penloom/engines/tilings/TessellationParameters.h"

#include <vector>

namespace penloom {

/// The pentagonal tilings as duals of semi-regular ones: every source vertex where exactly five tiles meet becomes
/// the pentagon of their centroids.
namespace PentagonalTessellationGenerator {

/// `cairo`, `prismatic` or `floret` for the rectangle and the source tiles' edge `s` (points).
[[nodiscard]] std::vector<TilePolygon> polygons(TessellationType type, const platform::Rect& rect, double s);
/// The pentagons of the source tiles, in the order in which their vertices were first met.
[[nodiscard]] std::vector<TilePolygon> dualPentagons(const std::vector<TilePolygon>& source);

}  // namespace PentagonalTessellationGenerator
}  // namespace penloom
