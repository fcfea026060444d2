/*
 * Converts angles between degrees and radians, also in constant expressions; 180 degrees
 * correspond to `kPi`.
 */
#pragma once

#include <numbers>

namespace platform {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * kPi;

[[nodiscard]] constexpr double toRadians(double degrees) noexcept {
    return degrees * kPi / 180;
}
[[nodiscard]] constexpr double toDegrees(double radians) noexcept {
    return radians * 180 / kPi;
}

}  // namespace platform
