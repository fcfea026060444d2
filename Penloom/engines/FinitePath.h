#pragma once

#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace penloom {

/// Whether every coordinate is finite: none has all the bits of its exponent set. One pass without a branch, which
/// the compiler may take several points at a time.
[[nodiscard]] inline bool allFinite(std::span<const platform::Point> points) {
    constexpr std::uint64_t kExponent = 0x7ff0000000000000;
    std::uint64_t nonFinite = 0;
    for (const platform::Point point : points) {
        nonFinite |= static_cast<std::uint64_t>((std::bit_cast<std::uint64_t>(point.x) & kExponent) == kExponent);
        nonFinite |= static_cast<std::uint64_t>((std::bit_cast<std::uint64_t>(point.y) & kExponent) == kExponent);
    }
    return nonFinite == 0;
}

/// The path, or an empty one when extreme parameters have made any of its coordinates overflow.
[[nodiscard]] inline platform::Path finiteOrEmpty(platform::Path path) {
    if (!allFinite(path.points()))
        return {};
    return path;
}

/// One open polyline through `points`; empty when fewer than two, or when `cancellation` is asked for on the way.
[[nodiscard]] inline platform::Path polylinePath(const std::vector<platform::Point>& points,
                                                 const platform::CancellationToken& cancellation) {
    constexpr std::size_t kPointsPerCancellationCheck = 1024;
    if (points.size() < 2)
        return {};
    platform::Path path;
    path.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i % kPointsPerCancellationCheck == 0 && cancellation.isCancelled())
            return {};
        path.extendTo(points[i]);
    }
    return path;
}

}  // namespace penloom
