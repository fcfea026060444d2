#pragma once

#include <cstdint>

namespace penloom {

/// A ratio of whole numbers.
struct Fraction {
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;

    bool operator==(const Fraction&) const = default;
};

/// The fraction in lowest terms nearest to `value` that a search of at most 100 mediants finds.
/// Gives 1/1 unless `value` is positive; a value above a billion counts as a billion.
[[nodiscard]] Fraction rationalApproximation(double value, int maxDenominator);

}  // namespace penloom
