#pragma once

#include "Penloom/engines/tilings/TessellationGeometry.h"
#include "platform/system/CancellationToken.h"

#include <span>
#include <vector>

namespace penloom {

/// The cells into which closed outlines that overlap one another cut the plane: the bounded faces of the drawing that
/// the outlines make together. Where the outlines of stellated tiles reach over their neighbours, these are the
/// pieces that a gap can be opened between.
namespace OutlineCells {

/// Each cell once, counter-clockwise in a y-up frame, without vertices on straight stretches, starting from its
/// corner of least y (of least x among equals). The cells come in the order of those corners, by y and then x, and
/// of their second corners where they share the first. Points closer than `tolerance` count as one. Empty when
/// cancelled.
[[nodiscard]] std::vector<TilePolygon> cells(std::span<const TilePolygon> outlines, double tolerance,
                                             const platform::CancellationToken& cancellation);

}  // namespace OutlineCells
}  // namespace penloom
