#pragma once

#include <cmath>

namespace platform {

/// `value` rounded to `decimals` fraction digits, halves away from zero. One too large to have a fraction stays as it
/// is.
[[nodiscard]] inline double roundedToDecimals(double value, int decimals) noexcept {
    const double factor = std::pow(10.0, decimals);
    const double scaled = value * factor;
    return std::isfinite(scaled) ? std::round(scaled) / factor : value;
}

}  // namespace platform
