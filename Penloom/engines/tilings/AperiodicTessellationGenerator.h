#pragma once

#include "Penloom/engines/tilings/TessellationGeometry.h"
#include "platform/system/CancellationToken.h"

#include <vector>

namespace penloom {

/// The substitution and multigrid aperiodic tilings, centred on the rectangle: Penrose rhombs, Ammann–Beenker
/// rhombs and squares, chairs and pinwheel triangles. A cancelled task gives no tiles.
namespace AperiodicTessellationGenerator {

using Tiles = std::vector<TilePolygon>;

/// Half of a Penrose rhomb: `thick` has its 36° corner at `apex`, `thin` its 108° corner at `obtuseC`.
struct RobinsonTriangle {
    enum class Shape { thick, thin };
    Shape shape;
    platform::Point apex;
    platform::Point obtuseB;
    platform::Point obtuseC;
};

/// The wheel of ten triangles of radius t·φ^depth, subdivided `depth` times, paired into rhombs of edge t.
[[nodiscard]] Tiles penroseP3(int depth, const platform::Rect& rect, double t,
                              const platform::CancellationToken& cancellation);
/// One Robinson decomposition with ratio φ of every triangle, in order.
[[nodiscard]] std::vector<RobinsonTriangle> subdivide(const std::vector<RobinsonTriangle>& triangles);
/// Triangles that share their keyed edge as rhombs, the others as triangles.
[[nodiscard]] Tiles assembleRhombs(const std::vector<RobinsonTriangle>& triangles);
/// The dual of four grids of parallel lines (de Bruijn): rhombs and squares of edge t.
[[nodiscard]] Tiles ammannBeenker(const platform::Rect& rect, double t);
/// L-shaped chairs after `depth` four-way substitutions.
[[nodiscard]] Tiles chair(int depth, const platform::Rect& rect, double t,
                          const platform::CancellationToken& cancellation);
/// 1 : 2 right triangles after `depth` five-way substitutions.
[[nodiscard]] Tiles pinwheel(int depth, const platform::Rect& rect, double t,
                             const platform::CancellationToken& cancellation);

}  // namespace AperiodicTessellationGenerator
}  // namespace penloom
