#pragma once

#include <vector>

namespace penloom {

/// A ratio of radii, base + numerator / denominator, at which a rolling circle's curve closes.
struct RouletteDetailEntry {
    int numerator = 0;
    int denominator = 1;
    int lobes = 0;        ///< The petals of a trochoid, the cusps of a cycloid.
    int revolutions = 1;  ///< Turns until the curve closes.

    bool operator==(const RouletteDetailEntry&) const = default;
};

/// The choices of the complexity knob for a base, by ascending lobes: the base itself, then for each reachable count
/// of up to 100 lobes the ratio that closes soonest. Never empty.
[[nodiscard]] std::vector<RouletteDetailEntry> rouletteDetailEntries(int base);

}  // namespace penloom
