#pragma once

#include "Penloom/engines/tilings/TessellationGeometry.h"
#include "platform/system/CancellationToken.h"

#include <vector>

namespace penloom {

/// A patch of the aperiodic hat monotile, built by the H, T, P, F metatile substitution and centred on the rectangle.
namespace HatTiling {

/// The hats (13 points each) of the H metatile after min(depth, 6) − 1 substitution steps, whose bounding boxes meet
/// the rectangle; `t` in points is five hexagonal-grid units. None when cancelled.
[[nodiscard]] std::vector<TilePolygon> hatTiles(int depth, const platform::Rect& rect, double t,
                                                const platform::CancellationToken& cancellation);

}  // namespace HatTiling
}  // namespace penloom
