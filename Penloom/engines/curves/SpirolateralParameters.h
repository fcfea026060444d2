#pragma once

#include <cstdint>

namespace penloom {

/// What a spirolateral configuration stores and its engine draws.
struct SpirolateralParameters {
    std::int64_t order = 7;          ///< Segments in one cycle; segment s has length s.
    std::int64_t angleDegrees = 90;  ///< Turn after each segment.
    std::int64_t reversalCount = 2;  ///< Segments of a cycle after which the turn goes the other way.
    std::int64_t seed = 0;           ///< Chooses the reversed segments; taken by its bit pattern.

    bool operator==(const SpirolateralParameters&) const = default;
};

}  // namespace penloom
