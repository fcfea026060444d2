#pragma once

#include "Penloom/geometry/Polyline.h"

namespace penloom {

/// The point at parameter `t` of a quadratic or cubic element that begins at `start`.
[[nodiscard]] platform::Point pointOnCurve(platform::Point start, const platform::PathElement& curve, double t);

/// Turns a path in points into polylines in **millimetres**, each of at least two points. Curves are halved until
/// they are flat within `toleranceMM`, into at most 4096 pieces. Coordinates that are not finite leave a gap.
[[nodiscard]] std::vector<Polyline> flattenPath(const platform::Path& path, double toleranceMM);

/// One polyline per subpath, in the path's own units, each curve sampled at `curveSteps` equal parameter steps.
/// A lone move gives a polyline of one point. Coordinates that are not finite leave a gap.
[[nodiscard]] std::vector<Polyline> polylines(const platform::Path& path, int curveSteps);

}  // namespace penloom
