#pragma once

#include "platform/base/ClosedRange.h"

#include <optional>

namespace penloom {

/// What a quasicrystal configuration and its engine share: the waves, the levels and how contours are traced.
struct QuasicrystalParameters {
    int symmetry = 7;              ///< Plane waves, their directions spread evenly over half a turn; below 1 acts as 1.
    double frequency = 14;         ///< Angular frequency over coordinates whose longer side spans −1 to 1.
    int contourLevels = 8;         ///< Levels spread over the field's range, less 5 % at either end.
    int gridResolution = 400;      ///< Sampling cells along the longer side.
    double minPolylineLengthMM = 1;  ///< Shorter contours are dropped; 0 or less keeps all.
    double simplifyToleranceMM = 0.05;  ///< 0 or less keeps every point.
    std::optional<platform::ClosedRange<int>> levelIndexRange;  ///< The levels drawn, by index; absent: all.

    bool operator==(const QuasicrystalParameters&) const = default;
};

}  // namespace penloom
