#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace platform {

/// `value` truncated towards zero; none when it is NaN or does not fit.
template <std::integral Integer>
[[nodiscard]] std::optional<Integer> checkedCast(double value) noexcept {
    using Limits = std::numeric_limits<Integer>;
    // Both bounds are powers of two (or zero), so they are exact where `Limits::max()` is not.
    constexpr double lowest = static_cast<double>(Limits::min());
    constexpr double pastHighest = static_cast<double>(Limits::max() / 2 + 1) * 2;
    const double whole = std::trunc(value);
    if (!(whole >= lowest && whole < pastHighest))
        return std::nullopt;
    return static_cast<Integer>(whole);
}

/// `value` truncated towards zero and held to the integer's range; NaN gives 0.
template <std::integral Integer>
[[nodiscard]] Integer saturatingCast(double value) noexcept {
    if (const auto exact = checkedCast<Integer>(value))
        return *exact;
    if (std::isnan(value))
        return 0;
    return value < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

}  // namespace platform
