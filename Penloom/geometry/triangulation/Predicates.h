#pragma once

#include "platform/graphics/Point.h"

#include <cmath>
#include <cstdint>

namespace penloom {

// Geometric signs that the triangulation decides by, exact for every finite coordinate. Each is computed in double
// precision and, only when the result is too close to zero for its rounding error, or the coordinates are so small
// or so large that its products underflow or overflow, decided further: the orientation in 64- or 128-bit whole
// numbers where the coordinates' bits span few enough places, the in-circle sign first estimated in extended
// precision (where long doubles have 64-bit significands); then, for coordinates of moderate size, in stages of
// expansion arithmetic (sums of non-overlapping doubles) that stop as soon as the sign is sure, the last exact;
// otherwise again with the differences scaled by a power of two, which changes no sign, and exactly in expansions of
// the scaled differences, or in whole numbers of any size where their binary exponents lie too far apart for
// doubles. So points on one line or one circle come out as exactly that at every magnitude.

namespace predicates {

constexpr double kEpsilon = 0x1p-53;
constexpr double kOrientationBound = (3 + 16 * kEpsilon) * kEpsilon;
constexpr double kCircleBound = (10 + 96 * kEpsilon) * kEpsilon;
/// Above what underflow can add to the estimates: each product that underflows is off by at most 2^-1075, times
/// the lifts it is multiplied by. Normal, so that adding it costs no slow subnormal arithmetic.
constexpr double kUnderflowBound = 0x1p-1000;

/// The signs once the double estimate has failed: estimated again on scaled differences, then exact.
[[nodiscard]] int orientationBeyondEstimate(platform::Point a, platform::Point b, platform::Point c) noexcept;
[[nodiscard]] int inCircleBeyondEstimate(platform::Point a, platform::Point b, platform::Point c,
                                         platform::Point d) noexcept;
[[nodiscard]] int exactOrientation(platform::Point a, platform::Point b, platform::Point c) noexcept;
[[nodiscard]] int exactInCircle(platform::Point a, platform::Point b, platform::Point c, platform::Point d) noexcept;
/// The sign that `perturbedInCircle` gives four points on one circle.
[[nodiscard]] int cocircularSign(platform::Point a, std::int32_t aIndex, platform::Point b, std::int32_t bIndex,
                                 platform::Point c, std::int32_t cIndex, platform::Point d, std::int32_t dIndex) noexcept;

/// The sign of the in-circle determinant of the differences to `d` where the rounded estimate is sure of it, else
/// zero.
[[nodiscard]] inline int estimatedInCircle(double adx, double ady, double bdx, double bdy, double cdx,
                                           double cdy) noexcept {
    const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
    const double cdxady = cdx * ady, adxcdy = adx * cdy;
    const double adxbdy = adx * bdy, bdxady = bdx * ady;
    const double aLift = adx * adx + ady * ady;
    const double bLift = bdx * bdx + bdy * bdy;
    const double cLift = cdx * cdx + cdy * cdy;
    const double determinant = aLift * (bdxcdy - cdxbdy) + bLift * (cdxady - adxcdy) + cLift * (adxbdy - bdxady);
    const double permanent = (std::abs(bdxcdy) + std::abs(cdxbdy)) * aLift +
                             (std::abs(cdxady) + std::abs(adxcdy)) * bLift +
                             (std::abs(adxbdy) + std::abs(bdxady)) * cLift;
    if (std::abs(determinant) > kCircleBound * permanent + kUnderflowBound * (aLift + bLift + cLift + 1))
        return determinant > 0 ? 1 : -1;
    return 0;
}

}  // namespace predicates

/// Positive when a, b, c turn counter-clockwise (from the x axis towards the y axis), negative when clockwise, zero
/// when they lie on one line.
[[nodiscard]] inline int orientation(platform::Point a, platform::Point b, platform::Point c) noexcept {
    const double left = (a.x - c.x) * (b.y - c.y);
    const double right = (a.y - c.y) * (b.x - c.x);
    const double determinant = left - right;
    if (std::abs(determinant) >
        predicates::kOrientationBound * (std::abs(left) + std::abs(right)) + predicates::kUnderflowBound)
        return determinant > 0 ? 1 : -1;
    return predicates::orientationBeyondEstimate(a, b, c);
}

/// Positive when `d` lies inside the circle through a, b and c, negative outside, zero on it; for a, b, c turning
/// counter-clockwise (the sign flips for clockwise ones).
[[nodiscard]] inline int inCircle(platform::Point a, platform::Point b, platform::Point c, platform::Point d) noexcept {
    if (const int sign =
            predicates::estimatedInCircle(a.x - d.x, a.y - d.y, b.x - d.x, b.y - d.y, c.x - d.x, c.y - d.y);
        sign != 0)
        return sign;
    return predicates::inCircleBeyondEstimate(a, b, c, d);
}

/// `inCircle` for a, b, c turning counter-clockwise, with a point on the circle decided as if every point's lift onto
/// the paraboloid were raised by an infinitesimal that grows with its index, each far above those of all lower
/// indices. A point of higher index than a, b and c that lies on their circle thus counts as outside. Zero only
/// when all four points lie on one line.
[[nodiscard]] inline int perturbedInCircle(platform::Point a, std::int32_t aIndex, platform::Point b,
                                           std::int32_t bIndex, platform::Point c, std::int32_t cIndex,
                                           platform::Point d, std::int32_t dIndex) noexcept {
    if (const int sign = inCircle(a, b, c, d); sign != 0)
        return sign;
    return predicates::cocircularSign(a, aIndex, b, bIndex, c, cIndex, d, dIndex);
}

}  // namespace penloom
