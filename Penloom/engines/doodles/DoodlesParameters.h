#pragma once

#include <cstdint>
#include <optional>

namespace penloom {

/// What a doodles configuration stores and its engine draws.
struct DoodlesParameters {
    int columns = 6;
    int rows = 8;
    double density = 0.85;  ///< The chance that a cell holds a doodle.
    double gap = 0.2;       ///< The share of a cell left free around its doodle.
    double angle = 15;      ///< The largest turn either way, in degrees; below 0 counts as 0.
    double sizeVariation = 0.3;
    std::int64_t seed = 0;
    /// A layer split into this many classes (2 or more) draws only the doodles of class `splitResidue`.
    std::optional<std::int64_t> splitClassCount;
    std::int64_t splitResidue = 0;
    /// Deals the drawn doodles to classes at random from this seed; without it they are dealt in turn.
    std::optional<std::uint64_t> splitRandomSeed;

    bool operator==(const DoodlesParameters&) const = default;
};

}  // namespace penloom
