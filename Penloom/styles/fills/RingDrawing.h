#pragma once

#include "Penloom/geometry/PolygonOperations.h"
#include "platform/graphics/Path.h"

// Both take the rings of one shape from the outside in, each of at least three vertices and `spacing` points apart.
// A ring or spiral of any length is drawn, for the caller to measure where it lands (`FillStyle::fillPath`).

namespace penloom {

/// Adds each ring as a closed subpath, and a small one in the middle when the innermost ring is nearly there.
void drawConcentricRings(std::span<const Polygon> rings, platform::Path& strokes, double spacing);

/// Adds one stroke that moves inwards by one ring per turn, as far as the rings surround the innermost one's centre.
void drawSpiral(std::span<const Polygon> rings, platform::Path& strokes, double spacing);

}  // namespace penloom
