#pragma once

#include "platform/graphics/Point.h"

namespace penloom {

// Geometric signs that the triangulation decides by. Each is computed in double precision and, when the result is
// too close to zero for its rounding error, again in 113-bit precision, in which the differences and products of
// page coordinates are exact; so points on one line or one circle come out as exactly that.

/// Positive when a, b, c turn counter-clockwise (from the x axis towards the y axis), negative when clockwise, zero
/// when they lie on one line.
[[nodiscard]] int orientation(platform::Point a, platform::Point b, platform::Point c) noexcept;

/// Positive when `d` lies inside the circle through a, b and c, negative outside, zero on it; for a, b, c turning
/// counter-clockwise (the sign flips for clockwise ones).
[[nodiscard]] int inCircle(platform::Point a, platform::Point b, platform::Point c, platform::Point d) noexcept;

}  // namespace penloom
