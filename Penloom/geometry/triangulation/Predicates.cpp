#include "Penloom/geometry/triangulation/Predicates.h"

#include "Penloom/geometry/triangulation/WideInteger.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace penloom {
namespace predicates {
namespace {

// Error-free transformations: each gives a rounded result and the exact error, whose sum is the exact value. They
// need round-to-nearest doubles without contraction into fused operations, which the build asks for.

void twoSum(double a, double b, double& sum, double& error) noexcept {
    sum = a + b;
    const double bVirtual = sum - a;
    const double aVirtual = sum - bVirtual;
    error = (a - aVirtual) + (b - bVirtual);
}

void fastTwoSum(double a, double b, double& sum, double& error) noexcept {
    sum = a + b;
    error = b - (sum - a);
}

void twoDiff(double a, double b, double& difference, double& error) noexcept {
    difference = a - b;
    const double bVirtual = a - difference;
    const double aVirtual = difference + bVirtual;
    error = (a - aVirtual) + (bVirtual - b);
}

void split(double a, double& high, double& low) noexcept {
    const double c = 134217729.0 * a;  // 2^27 + 1
    high = c - (c - a);
    low = a - high;
}

void twoProductPresplit(double a, double b, double bHigh, double bLow, double& product, double& error) noexcept {
    product = a * b;
    double aHigh, aLow;
    split(a, aHigh, aLow);
    const double error1 = product - aHigh * bHigh;
    const double error2 = error1 - aLow * bHigh;
    const double error3 = error2 - aHigh * bLow;
    error = aLow * bLow - error3;
}

/// e + f into h (room for both): the terms merged by magnitude, without zeros but for a single zero.
std::size_t sum(const double* e, std::size_t eLength, const double* f, std::size_t fLength, double* h) noexcept {
    std::size_t ei = 0, fi = 0, length = 0;
    const auto next = [&] {
        if (fi == fLength || (ei < eLength && (f[fi] > e[ei]) == (f[fi] > -e[ei])))
            return e[ei++];
        return f[fi++];
    };
    double q = next();
    bool first = true;
    while (ei < eLength || fi < fLength) {
        const double term = next();
        double qNew, error;
        if (first)
            fastTwoSum(term, q, qNew, error);
        else
            twoSum(q, term, qNew, error);
        first = false;
        q = qNew;
        if (error != 0)
            h[length++] = error;
    }
    if (q != 0 || length == 0)
        h[length++] = q;
    return length;
}

/// e × b into h (room for twice e).
std::size_t scaled(const double* e, std::size_t eLength, double b, double* h) noexcept {
    std::size_t length = 0;
    double bHigh, bLow;
    split(b, bHigh, bLow);
    double q, error;
    twoProductPresplit(e[0], b, bHigh, bLow, q, error);
    if (error != 0)
        h[length++] = error;
    for (std::size_t i = 1; i < eLength; ++i) {
        double product, productError, partial;
        twoProductPresplit(e[i], b, bHigh, bLow, product, productError);
        twoSum(q, productError, partial, error);
        if (error != 0)
            h[length++] = error;
        fastTwoSum(product, partial, q, error);
        if (error != 0)
            h[length++] = error;
    }
    if (q != 0 || length == 0)
        h[length++] = q;
    return length;
}

/// A sum of non-overlapping doubles, the smallest first, never empty.
template <std::size_t N>
struct Expansion {
    std::array<double, N> terms;
    std::size_t length = 0;

    [[nodiscard]] int sign() const noexcept { return terms[length - 1] > 0 ? 1 : (terms[length - 1] < 0 ? -1 : 0); }
};

Expansion<2> difference(double a, double b) noexcept {
    double x, y;
    twoDiff(a, b, x, y);
    Expansion<2> result;
    if (y != 0)
        result.terms[result.length++] = y;
    if (x != 0 || result.length == 0)
        result.terms[result.length++] = x;
    return result;
}

template <std::size_t M, std::size_t K>
Expansion<M + K> operator+(const Expansion<M>& e, const Expansion<K>& f) noexcept {
    Expansion<M + K> h;
    h.length = sum(e.terms.data(), e.length, f.terms.data(), f.length, h.terms.data());
    return h;
}

template <std::size_t M>
Expansion<M> operator-(Expansion<M> e) noexcept {
    for (std::size_t i = 0; i < e.length; ++i)
        e.terms[i] = -e.terms[i];
    return e;
}

/// e × f, as the sum of e scaled by each term of f.
template <std::size_t M, std::size_t K>
Expansion<2 * M * K> operator*(const Expansion<M>& e, const Expansion<K>& f) noexcept {
    std::array<Expansion<2 * M * K>, 2> totals;
    std::array<double, 2 * M> part;
    std::size_t current = 0;
    totals[0].length = scaled(e.terms.data(), e.length, f.terms[0], totals[0].terms.data());
    for (std::size_t j = 1; j < f.length; ++j) {
        const std::size_t partLength = scaled(e.terms.data(), e.length, f.terms[j], part.data());
        Expansion<2 * M * K>& from = totals[current];
        Expansion<2 * M * K>& to = totals[1 - current];
        to.length = sum(from.terms.data(), from.length, part.data(), partLength, to.terms.data());
        current = 1 - current;
    }
    return totals[current];
}

/// Whether each value is a whole number of at most `bits` bits, so that sums and products of a few of them are
/// exact in double precision.
template <typename... Values>
bool areSmallWholeNumbers(int bits, Values... values) noexcept {
    const double limit = std::ldexp(1.0, bits);
    return ((std::abs(values) <= limit && values == std::trunc(values)) && ...);
}

/// 2^exponent, for exponents of normal doubles.
double powerOfTwo(int exponent) noexcept {
    return std::bit_cast<double>(std::uint64_t(1023 + exponent) << 52);
}

/// The exponent e of the leading bit of a finite, non-zero value: 2^e ≤ |value| < 2^(e + 1).
int leadingExponent(double value) noexcept {
    return std::ilogb(value);
}

/// The exponent of the lowest set bit of a finite, non-zero value.
int lowestExponent(double value) noexcept {
    int exponent = 0;
    const double fraction = std::frexp(std::abs(value), &exponent);  // value = fraction × 2^exponent
    const auto mantissa = std::uint64_t(std::ldexp(fraction, 53));
    return exponent - 53 + std::countr_zero(mantissa);
}

/// The differences at `m` times a power of two that brings the largest below 2 (a power of two, so no sign
/// changes), or false when one is not finite or none is above zero. A difference that the scaling takes below the
/// normal range is off by at most 2^-1075, which `kUnderflowBound` covers.
template <std::size_t N>
bool scaleLargestToOne(std::array<double, N>& m) noexcept {
    double largest = 0;
    for (const double value : m) {
        if (!std::isfinite(value))
            return false;
        largest = std::max(largest, std::abs(value));
    }
    if (!(largest > 0))
        return false;
    // Two steps, since the factor for a subnormal largest value is itself beyond the doubles.
    int shift = -leadingExponent(largest);
    while (shift != 0) {
        const int step = std::clamp(shift, -1000, 1000);
        for (double& value : m)
            value *= powerOfTwo(step);
        shift -= step;
    }
    return true;
}

/// Exact differences, as two-term expansions.
template <std::size_t N>
using Differences = std::array<Expansion<2>, N>;

/// Whether the differences are all finite and, scaled so that the largest term lies in [1, 2), have no set bit
/// below 2^-`range`; then scales them so. The products of a predicate of degree k then stay in normal doubles,
/// with every error term representable, for k × `range` up to about 1000.
template <std::size_t N>
bool scaleIntoRange(Differences<N>& differences, int range) noexcept {
    int highest = std::numeric_limits<int>::min();
    int lowest = std::numeric_limits<int>::max();
    for (const Expansion<2>& difference : differences) {
        for (std::size_t i = 0; i < difference.length; ++i) {
            const double term = difference.terms[i];
            if (!std::isfinite(term))
                return false;
            if (term == 0)
                continue;
            highest = std::max(highest, leadingExponent(term));
            lowest = std::min(lowest, lowestExponent(term));
        }
    }
    if (highest == std::numeric_limits<int>::min())
        return true;  // all zero
    if (highest - lowest > range)
        return false;
    for (Expansion<2>& difference : differences)
        for (std::size_t i = 0; i < difference.length; ++i)
            difference.terms[i] = std::ldexp(difference.terms[i], -highest);
    return true;
}

/// The coordinates as whole numbers: each divided by the lowest set bit among them all, a power of two.
template <std::size_t N>
std::array<WideInteger, N> wholeNumbers(const std::array<double, N>& coordinates) {
    int lowest = std::numeric_limits<int>::max();
    for (const double value : coordinates)
        if (value != 0)
            lowest = std::min(lowest, lowestExponent(value));
    std::array<WideInteger, N> numbers;
    for (std::size_t i = 0; i < N; ++i) {
        const double value = coordinates[i];
        if (value == 0)
            continue;
        int exponent = 0;
        const double fraction = std::frexp(std::abs(value), &exponent);
        const auto mantissa = std::uint64_t(std::ldexp(fraction, 53));
        numbers[i] = WideInteger(mantissa >> std::countr_zero(mantissa), unsigned(lowestExponent(value) - lowest),
                                 value < 0);
    }
    return numbers;
}

int wideOrientation(platform::Point a, platform::Point b, platform::Point c) {
    const auto [ax, ay, bx, by, cx, cy] = wholeNumbers(std::array{a.x, a.y, b.x, b.y, c.x, c.y});
    return ((ax - cx) * (by - cy) - (ay - cy) * (bx - cx)).sign();
}

int wideInCircle(platform::Point a, platform::Point b, platform::Point c, platform::Point d) {
    const auto [ax, ay, bx, by, cx, cy, dx, dy] =
        wholeNumbers(std::array{a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y});
    const WideInteger adx = ax - dx, ady = ay - dy, bdx = bx - dx, bdy = by - dy, cdx = cx - dx, cdy = cy - dy;
    const auto lift = [](const WideInteger& x, const WideInteger& y) { return x * x + y * y; };
    return (lift(adx, ady) * (bdx * cdy - cdx * bdy) + lift(bdx, bdy) * (cdx * ady - adx * cdy) +
            lift(cdx, cdy) * (adx * bdy - bdx * ady))
        .sign();
}

// Below the lower bound the products of the estimate underflow, above the upper one they overflow; between, scaling
// changes nothing and the estimate failed for nearness to zero alone.
constexpr double kOrientationLow = 0x1p-450, kOrientationHigh = 0x1p450;
constexpr double kCircleLow = 0x1p-200, kCircleHigh = 0x1p200;
/// The widest spread of binary exponents among the differences that expansion arithmetic carries exactly.
constexpr int kOrientationRange = 480;
constexpr int kCircleRange = 240;

}  // namespace

int orientationBeyondEstimate(platform::Point a, platform::Point b, platform::Point c) noexcept {
    std::array m{a.x - c.x, a.y - c.y, b.x - c.x, b.y - c.y};
    const double largest = std::max({std::abs(m[0]), std::abs(m[1]), std::abs(m[2]), std::abs(m[3])});
    if (largest == 0)
        return 0;
    if (!(largest >= kOrientationLow && largest <= kOrientationHigh) && scaleLargestToOne(m)) {
        const double left = m[0] * m[3];
        const double right = m[1] * m[2];
        const double determinant = left - right;
        if (std::abs(determinant) > kOrientationBound * (std::abs(left) + std::abs(right)) + kUnderflowBound)
            return determinant > 0 ? 1 : -1;
    }
    return exactOrientation(a, b, c);
}

int inCircleBeyondEstimate(platform::Point a, platform::Point b, platform::Point c, platform::Point d) noexcept {
    std::array m{a.x - d.x, a.y - d.y, b.x - d.x, b.y - d.y, c.x - d.x, c.y - d.y};
    double largest = 0;
    for (const double value : m)
        largest = std::max(largest, std::abs(value));
    if (largest == 0)
        return 0;
    if (!(largest >= kCircleLow && largest <= kCircleHigh) && scaleLargestToOne(m)) {
        const auto [adx, ady, bdx, bdy, cdx, cdy] = m;
        const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
        const double cdxady = cdx * ady, adxcdy = adx * cdy;
        const double adxbdy = adx * bdy, bdxady = bdx * ady;
        const double aLift = adx * adx + ady * ady;
        const double bLift = bdx * bdx + bdy * bdy;
        const double cLift = cdx * cdx + cdy * cdy;
        const double determinant =
            aLift * (bdxcdy - cdxbdy) + bLift * (cdxady - adxcdy) + cLift * (adxbdy - bdxady);
        const double permanent = (std::abs(bdxcdy) + std::abs(cdxbdy)) * aLift +
                                 (std::abs(cdxady) + std::abs(adxcdy)) * bLift +
                                 (std::abs(adxbdy) + std::abs(bdxady)) * cLift;
        if (std::abs(determinant) > kCircleBound * permanent + kUnderflowBound * (aLift + bLift + cLift + 1))
            return determinant > 0 ? 1 : -1;
    }
    return exactInCircle(a, b, c, d);
}

int exactOrientation(platform::Point a, platform::Point b, platform::Point c) noexcept {
    Differences<4> m{difference(a.x, c.x), difference(a.y, c.y), difference(b.x, c.x), difference(b.y, c.y)};
    // Points of a grid of whole numbers: the estimate was exact.
    if (std::ranges::all_of(m, [](const Expansion<2>& e) { return e.length == 1; }) &&
        areSmallWholeNumbers(25, m[0].terms[0], m[1].terms[0], m[2].terms[0], m[3].terms[0])) {
        const double determinant = m[0].terms[0] * m[3].terms[0] - m[1].terms[0] * m[2].terms[0];
        return determinant > 0 ? 1 : (determinant < 0 ? -1 : 0);
    }
    if (!scaleIntoRange(m, kOrientationRange))
        return wideOrientation(a, b, c);
    const auto& [acx, acy, bcx, bcy] = m;
    return (acx * bcy + -(acy * bcx)).sign();
}

int exactInCircle(platform::Point a, platform::Point b, platform::Point c, platform::Point d) noexcept {
    Differences<6> m{difference(a.x, d.x), difference(a.y, d.y), difference(b.x, d.x),
                     difference(b.y, d.y), difference(c.x, d.x), difference(c.y, d.y)};
    if (std::ranges::all_of(m, [](const Expansion<2>& e) { return e.length == 1; })) {
        const auto [adx, ady, bdx, bdy, cdx, cdy] =
            std::array{m[0].terms[0], m[1].terms[0], m[2].terms[0], m[3].terms[0], m[4].terms[0], m[5].terms[0]};
        if (areSmallWholeNumbers(12, adx, ady, bdx, bdy, cdx, cdy)) {
            // Lifts and crosses below 2^25, their products below 2^50 and the sum below 2^52: exact.
            const double determinant = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                                       (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                                       (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
            return determinant > 0 ? 1 : (determinant < 0 ? -1 : 0);
        }
    }
    if (!scaleIntoRange(m, kCircleRange))
        return wideInCircle(a, b, c, d);
    const auto& [adx, ady, bdx, bdy, cdx, cdy] = m;
    const auto lift = [](const Expansion<2>& x, const Expansion<2>& y) { return x * x + y * y; };
    const auto cross = [](const Expansion<2>& x1, const Expansion<2>& y1, const Expansion<2>& x2,
                          const Expansion<2>& y2) { return x1 * y2 + -(x2 * y1); };
    const auto aTerm = lift(adx, ady) * cross(bdx, bdy, cdx, cdy);
    const auto bTerm = lift(bdx, bdy) * cross(cdx, cdy, adx, ady);
    const auto cTerm = lift(cdx, cdy) * cross(adx, ady, bdx, bdy);
    return (aTerm + bTerm + cTerm).sign();
}

int cocircularSign(platform::Point a, std::int32_t aIndex, platform::Point b, std::int32_t bIndex, platform::Point c,
                   std::int32_t cIndex, platform::Point d, std::int32_t dIndex) noexcept {
    // The determinant over rows (x, y, x² + y², 1) of a, b, c, d grows with a point's lift by the signed
    // orientation of the other three; the highest index whose coefficient is not zero decides.
    std::array<std::pair<std::int32_t, int>, 4> roles{{{aIndex, 0}, {bIndex, 1}, {cIndex, 2}, {dIndex, 3}}};
    std::ranges::sort(roles, std::greater{});
    for (const auto& [index, role] : roles) {
        int sign = 0;
        switch (role) {
        case 0: sign = orientation(b, c, d); break;
        case 1: sign = -orientation(a, c, d); break;
        case 2: sign = orientation(a, b, d); break;
        default: sign = -orientation(a, b, c); break;
        }
        if (sign != 0)
            return sign;
    }
    return 0;
}

}  // namespace predicates
}  // namespace penloom
