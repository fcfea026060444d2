#pragma once

#include "Penloom/geometry/Polyline.h"

namespace penloom {

/// Chaikin's corner cutting, `passes` times: each segment PQ gives 0.75·P + 0.25·Q and 0.25·P + 0.75·Q. An open
/// polyline keeps its two ends; a closed one (last point equal to the first, decided before the first pass) stays
/// closed. Fewer than 3 points are returned unchanged.
[[nodiscard]] Polyline cutCorners(Polyline polyline, int passes);

}  // namespace penloom
