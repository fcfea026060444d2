/*
 * Samples the superellipse by angle and hands the sampling function to addNestedCopies, which
 * places, shrinks and draws the copies. Steps, extent and copy count are checked before the
 * reserve, whose size is computed from them.
 */
#include "Penloom/engines/shapes/SuperellipseEngine.h"

#include "Penloom/engines/shapes/NestedCopies.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

/// sgn(value)·|value|^power, the sign taken from `value` itself, so that −0 stays negative.
double signedPower(double value, double power) {
    // The power is taken of the absolute value because std::pow gives NaN for a negative base with
    // a fractional exponent.
    return std::copysign(std::pow(std::abs(value), power), value);
}

}  // namespace

platform::Path SuperellipseEngine::generatePath(const platform::Rect& rect,
                                                const platform::CancellationToken& cancellation) const {
    const int steps = totalSteps;
    if (cancellation.isCancelled() || steps < 1)
        return {};
    const double extent = std::max(semiAxisA, semiAxisB);
    if (!(extent > 0))
        return {};
    const std::int64_t copies = std::min(iterations, kMaxNestedCopies);
    if (copies < 1)
        return {};

    const double scale = std::min(rect.width, rect.height) * 0.5 / extent;
    // For exponent 4 the power is 0.5: at 45° both factors are √0.707 ≈ 0.841, and 0.841^4 +
    // 0.841^4 = 1.
    const double power = 2 / exponent;
    platform::Path path;
    path.reserve(static_cast<std::size_t>(copies) * (static_cast<std::size_t>(steps) + 1));
    const bool finished =
        addNestedCopies(path, copies, scale, decay, steps, rect.center(), cancellation, [&](double phi) {
            return platform::Point{semiAxisA * signedPower(std::cos(phi), power),
                                   semiAxisB * signedPower(std::sin(phi), power)};
        });
    return finished ? path : platform::Path();
}

}  // namespace penloom
