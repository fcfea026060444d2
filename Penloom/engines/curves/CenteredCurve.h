#pragma once

#include "platform/graphics/Path.h"

#include <optional>

namespace penloom {

/// The most segments that one parametric curve may have; no slider comes near it.
inline constexpr int kMaxCurveSegments = 2'000'000;

/// `count` cut to a whole number; none when that is below 1 or above `kMaxCurveSegments`.
[[nodiscard]] std::optional<int> curveSegmentCount(double count);

/// `curve` with its origin moved to the centre of `rect` and the length `extent` scaled to half the shorter side.
/// Empty unless `extent` is positive and every resulting point is finite. Works in place when given a temporary.
[[nodiscard]] platform::Path centeredCurve(platform::Path curve, double extent, const platform::Rect& rect);

}  // namespace penloom
