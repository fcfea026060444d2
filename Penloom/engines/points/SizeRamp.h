#pragma once

#include <algorithm>
#include <cmath>

namespace penloom {

/// The share of the full radius that element `index` of `count` has. A positive `sizeScale` grows the elements
/// along the sequence and a negative one shrinks them; at ±1 the smallest keeps a fifth.
[[nodiscard]] inline double sizeRamp(double sizeScale, int index, int count) {
    constexpr double kDepth = 0.8;
    const double progress = static_cast<double>(index) / (std::max(count, 2) - 1);
    return 1 - kDepth * std::abs(sizeScale) * (sizeScale > 0 ? 1 - progress : progress);
}

}  // namespace penloom
