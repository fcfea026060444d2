#pragma once

#include <cstddef>

// What one imported file may cost. `platform::XMLLimits` also bounds its nesting and its number of elements.
namespace penloom::svg {

/// Larger files are refused.
inline constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;
/// Files whose strokes hold more points (control points and dash lengths included) are refused.
inline constexpr std::size_t kMaxPoints = 16'000'000;
/// A longer dash list counts as unreadable.
inline constexpr std::size_t kMaxDashLengths = 256;
/// A stroke with a larger coordinate, width or dash length is left out; a larger page size counts as absent.
inline constexpr double kMaxLengthMM = 1e7;

/// Whether a length is within `kMaxLengthMM` of zero; NaN is not.
[[nodiscard]] constexpr bool isWithinReach(double millimetres) noexcept {
    return millimetres >= -kMaxLengthMM && millimetres <= kMaxLengthMM;
}

/// Throws `SVGParseError` when `count` exceeds `kMaxPoints`.
void checkPointCount(std::size_t count);

}  // namespace penloom::svg
