#pragma once

#include "platform/base/Conversion.h"
#include "platform/graphics/Point.h"

#include <cmath>
#include <compare>
#include <cstdint>
#include <functional>

namespace penloom {

/// A point snapped to a grid of 1 / `scale`: each coordinate times `scale`, to the nearest whole number with halves
/// away from zero. Tilings use it to find a tile, vertex or edge met a second time.
struct PointKey {
    std::int64_t x = 0;
    std::int64_t y = 0;

    [[nodiscard]] static PointKey of(platform::Point point, double scale) noexcept {
        return {rounded(point.x * scale), rounded(point.y * scale)};
    }

    /// `std::round`, saturated to the whole numbers; worked out at once below 2^52, where a value may have a fraction.
    [[nodiscard]] static std::int64_t rounded(double value) noexcept {
        if (std::abs(value) < 0x1p52) {
            // Both the whole part and the rest are exact.
            const auto whole = static_cast<std::int64_t>(value);
            const double rest = value - static_cast<double>(whole);
            return whole + (rest >= 0.5 ? 1 : rest <= -0.5 ? -1 : 0);
        }
        return platform::saturatingCast<std::int64_t>(std::round(value));
    }

    auto operator<=>(const PointKey&) const = default;
};

/// An undirected segment between two snapped points: `lo` is the smaller end by x, then y.
struct EdgeKey {
    PointKey lo;
    PointKey hi;

    [[nodiscard]] static EdgeKey of(PointKey a, PointKey b) noexcept { return b < a ? EdgeKey{b, a} : EdgeKey{a, b}; }

    auto operator<=>(const EdgeKey&) const = default;
};

struct PointKeyHash {
    [[nodiscard]] std::size_t operator()(PointKey key) const noexcept {
        const auto x = static_cast<std::uint64_t>(key.x);
        const auto y = static_cast<std::uint64_t>(key.y);
        return std::hash<std::uint64_t>()(x * 0x9E3779B97F4A7C15ULL ^ (y + 0x632BE59BD9B4E019ULL + (x << 6)));
    }
    [[nodiscard]] std::size_t operator()(const EdgeKey& key) const noexcept {
        return (*this)(key.lo) * 31 ^ (*this)(key.hi);
    }
};

}  // namespace penloom
