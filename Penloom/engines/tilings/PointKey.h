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
        return {platform::saturatingCast<std::int64_t>(std::round(point.x * scale)),
                platform::saturatingCast<std::int64_t>(std::round(point.y * scale))};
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
