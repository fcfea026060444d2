/*
 * Closes in on a value by keeping it between two neighbouring fractions, first the whole numbers
 * around it, and replacing one end with their mediant each round.
 */
#include "Penloom/patterns/curves/RationalApproximation.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

constexpr double kMaxValue = 1e9;  ///< Keeps the numerators far from overflow.
constexpr int kMaxMediants = 100;
constexpr double kExactEnough = 1e-9;

double quotient(Fraction fraction) {
    return static_cast<double>(fraction.numerator) / static_cast<double>(fraction.denominator);
}

}  // namespace

Fraction rationalApproximation(double value, int maxDenominator) {
    // Negated so that NaN leaves here too.
    if (!(value > 0))
        return {};
    const double target = std::min(value, kMaxValue);
    const auto error = [target](Fraction fraction) { return std::abs(target - quotient(fraction)); };

    // The mediant of two neighbouring fractions is always in lowest terms.
    Fraction lower{static_cast<std::int64_t>(target), 1};
    Fraction upper{lower.numerator + 1, 1};
    Fraction best = lower;
    for (int i = 0; i < kMaxMediants; ++i) {
        const Fraction mediant{lower.numerator + upper.numerator, lower.denominator + upper.denominator};
        // No fraction strictly between the two ends has a smaller denominator than their mediant,
        // so the search can stop.
        if (mediant.denominator > maxDenominator)
            break;
        // For 2.4 and a limit of 3 the mediants are 5/2 and 7/3, and 7/3 is kept.
        if (error(mediant) < error(best))
            best = mediant;
        if (error(mediant) < kExactEnough)
            break;
        (quotient(mediant) < target ? lower : upper) = mediant;
    }
    return best;
}

}  // namespace penloom
