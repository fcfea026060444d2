#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// The size of step k (k = 1, 2, …) between terms.
enum class RecamanStepRule : std::uint8_t {
    linear,   ///< k
    squared,  ///< k²
    primes,   ///< the k-th prime
};
constexpr auto caseNames(RecamanStepRule) {
    return platform::nameTable("linear", "squared", "primes");
}

/// Where the terms are placed.
enum class RecamanLayout : std::uint8_t {
    linear,  ///< on a line, at their values
    polar,   ///< around a circle, at angles proportional to their values
};
constexpr auto caseNames(RecamanLayout) {
    return platform::nameTable("linear", "polar");
}

/// What a Recamán configuration stores and its engine draws.
struct RecamanParameters {
    std::int64_t terms = 60;  ///< Terms drawn, the first term 0 included; at most `RecamanEngine::kMaxTerms`.
    RecamanStepRule stepRule = RecamanStepRule::linear;
    RecamanLayout layout = RecamanLayout::linear;
    double angularSpread = 1;  ///< Polar layout: share of a turn over which the values 0 … largest are spread.

    bool operator==(const RecamanParameters&) const = default;
};

}  // namespace penloom
