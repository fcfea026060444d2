#pragma once

#include "platform/graphics/Path.h"

#include <cstddef>
#include <optional>
#include <span>

namespace penloom {

/// The most segments that one parametric curve may have; no slider comes near it.
inline constexpr int kMaxCurveSegments = 2'000'000;

/// `count` cut to a whole number; none when that is below 1 or above `kMaxCurveSegments`.
[[nodiscard]] std::optional<int> curveSegmentCount(double count);

/// One open line through `points`, their origin moved to the centre of `rect` and the length `extent` scaled to half
/// its shorter side. Empty unless `extent` is positive and every resulting point is finite.
[[nodiscard]] platform::Path centeredCurve(std::span<const platform::Point> points, double extent,
                                           const platform::Rect& rect);

}  // namespace penloom
