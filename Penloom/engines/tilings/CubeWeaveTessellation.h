#pragma once

#include "Penloom/engines/tilings/TessellationGeometry.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

#include <vector>

namespace penloom {

/// Overlapping hexagonal cells, each with a small cube and two ribbon pieces at each corner, drawn with hidden lines
/// removed: a piece covers the edges of every later piece of its row and of the next two rows.
namespace CubeWeaveTessellation {

/// Four vertices; when `drawsOuterCap` is false the first edge is never drawn.
struct Piece {
    TilePolygon vertices;
    bool drawsOuterCap = true;
};

/// The visible edges cut to the rectangle, for tile size t (points) and rotation (radians) about the rectangle's
/// centre, the pieces laid out over `area` (which has the same centre); what is built so far when cancelled.
[[nodiscard]] platform::Path path(const platform::Rect& rect, const platform::Rect& area, double t, double rotation,
                                  const platform::CancellationToken& cancellation);
/// The pieces row by row, 15 per cell in column order.
[[nodiscard]] std::vector<std::vector<Piece>> pieces(const platform::Rect& rect, double t);
/// The parts of the segment a → b that the polygon does not cover; parts along its boundary stay.
[[nodiscard]] std::vector<std::pair<platform::Point, platform::Point>>
visibleParts(platform::Point a, platform::Point b, const TilePolygon& polygon);

}  // namespace CubeWeaveTessellation
}  // namespace penloom
