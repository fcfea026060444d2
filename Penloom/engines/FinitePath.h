#pragma once

#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

#include <algorithm>
#include <vector>

namespace penloom {

/// The path, or an empty one when extreme parameters have made any of its coordinates overflow.
[[nodiscard]] inline platform::Path finiteOrEmpty(platform::Path path) {
    if (!std::ranges::all_of(path.points(), &platform::Point::isFinite))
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
