#pragma once

namespace penloom {

inline constexpr double pointsPerInch = 72.0;
inline constexpr double millimetersPerInch = 25.4;

/// Factors for scaling whole polylines. They round differently from the two functions below, so do not swap them.
inline constexpr double pointsPerMillimeter = 2.834645669291339;
inline constexpr double millimetersPerPoint = 0.35277777777777775;

/// A model length in points. Multiplies first: drawings depend on this order down to the last bit.
[[nodiscard]] constexpr double pointsFromMillimeters(double millimeters) noexcept {
    return millimeters * pointsPerInch / millimetersPerInch;
}

/// A length on the page in millimetres.
[[nodiscard]] constexpr double millimetersFromPoints(double points) noexcept {
    return points * millimetersPerInch / pointsPerInch;
}

}  // namespace penloom
