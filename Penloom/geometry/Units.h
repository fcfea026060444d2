#pragma once

namespace penloom {

inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kMillimetersPerInch = 25.4;

/// Factors for scaling whole polylines. They round differently from the two functions below, so do not swap them.
inline constexpr double kPointsPerMillimeter = 2.834645669291339;
inline constexpr double kMillimetersPerPoint = 0.35277777777777775;

/// A model length in points. Multiplies first: drawings depend on this order down to the last bit.
[[nodiscard]] constexpr double pointsFromMillimeters(double millimeters) noexcept {
    return millimeters * kPointsPerInch / kMillimetersPerInch;
}

/// A length on the page in millimetres.
[[nodiscard]] constexpr double millimetersFromPoints(double points) noexcept {
    return points * kMillimetersPerInch / kPointsPerInch;
}

}  // namespace penloom
