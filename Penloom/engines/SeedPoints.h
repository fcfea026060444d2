#pragma once

#include "platform/graphics/Rect.h"

#include <cstdint>
#include <vector>

namespace penloom {

/// `count` points spread uniformly at random by a generator that starts at `state`.
[[nodiscard]] std::vector<platform::Point> randomPoints(std::int64_t count, std::uint64_t state,
                                                        const platform::Rect& rect);

/// Up to `count` random points, no two closer than `minDistance`, grown outwards from the first; a point stops
/// spawning neighbours after `attempts` misses in a row. Empty when the distance is not positive or is so small that
/// tens of millions of points would fit.
[[nodiscard]] std::vector<platform::Point> poissonDiskPoints(std::int64_t count, int attempts, std::uint64_t state,
                                                             double minDistance, const platform::Rect& rect);

/// Points 1 to `count` of the Halton sequence. A base below 2 counts as 2.
[[nodiscard]] std::vector<platform::Point> haltonPoints(std::int64_t count, std::int64_t baseX, std::int64_t baseY,
                                                        const platform::Rect& rect);

}  // namespace penloom
