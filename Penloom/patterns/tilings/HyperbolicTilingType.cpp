#include "Penloom/patterns/tilings/HyperbolicTilingType.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace penloom {
namespace {

constexpr std::array<std::pair<int, int>, 10> kSidesAndValences{
    {{3, 7}, {3, 8}, {4, 5}, {4, 6}, {5, 4}, {5, 5}, {6, 4}, {7, 3}, {8, 3}, {8, 4}}};

}  // namespace

int sidesOf(HyperbolicTilingType type) noexcept {
    return kSidesAndValences[static_cast<std::size_t>(type)].first;
}

int valenceOf(HyperbolicTilingType type) noexcept {
    return kSidesAndValences[static_cast<std::size_t>(type)].second;
}

HyperbolicTilingType nearestHyperbolicTilingType(int sides, int valence) noexcept {
    // Hand-edited documents may hold any int; values held to ±100 keep the squares far from overflow, and the
    // sliders' values (3 … 12) are answered exactly.
    const std::int64_t p = std::clamp(sides, -100, 100);
    const std::int64_t q = std::clamp(valence, -100, 100);
    const auto distance = [&](std::size_t index) {
        const auto [s, v] = kSidesAndValences[index];
        return (s - p) * (s - p) + (v - q) * (v - q);
    };
    std::size_t best = 0;
    for (std::size_t index = 1; index < kSidesAndValences.size(); ++index)
        if (distance(index) < distance(best))
            best = index;
    return static_cast<HyperbolicTilingType>(best);
}

}  // namespace penloom
