#pragma once

#include <algorithm>

namespace platform {

/// The values from `lower` to `upper`, both included; `lower` is not above `upper`.
template <typename T>
struct ClosedRange {
    T lower{};
    T upper{};

    [[nodiscard]] constexpr bool contains(T value) const noexcept { return lower <= value && value <= upper; }
    /// The value in the range nearest to `value`.
    [[nodiscard]] constexpr T clamp(T value) const noexcept { return std::clamp(value, lower, upper); }

    bool operator==(const ClosedRange&) const = default;
};

}  // namespace platform
