#pragma once

#include "Penloom/geometry/Polyline.h"

namespace penloom {

/// The Ramer–Douglas–Peucker reduction of a pen stroke: drops the points that lie within `tolerance` of the line
/// through their kept neighbours. Unlike a contour, a stroke may double back along that line; its turns are kept.
[[nodiscard]] Polyline simplifyStroke(Polyline stroke, double tolerance);

}  // namespace penloom
