#include "Penloom/geometry/triangulation/Predicates.h"

#include "Penloom/geometry/triangulation/WideInteger.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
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

/// Whether each value is a whole number of at most `Width` bits, so that sums and products of a few of them are
/// exact in double precision.
template <int Width, typename... Values>
bool areSmallWholeNumbers(Values... values) noexcept {
    static_assert(Width <= 52);
    constexpr double limit = double(std::uint64_t(1) << Width);
    // The conversion, safe within the limit, is quicker than rounding through the library.
    return ((std::abs(values) <= limit && values == double(std::int64_t(values))) && ...);
}

/// Whether every value is zero or lies between `lowest` and `highest` in magnitude.
template <typename... Values>
bool areModerate(double lowest, double highest, Values... values) noexcept {
    return ((std::abs(values) <= highest && (std::abs(values) >= lowest || values == 0)) && ...);
}

/// The signs for differences that are whole numbers of at most 25 (orientation) or 12 bits (circle), exact in
/// doubles: the crosses and lifts stay below 2^51 and 2^25, the circle's products below 2^50 and their sum below
/// 2^52.
int wholeOrientation(double acx, double acy, double bcx, double bcy) noexcept {
    const double determinant = acx * bcy - acy * bcx;
    return determinant > 0 ? 1 : (determinant < 0 ? -1 : 0);
}

int wholeInCircle(double adx, double ady, double bdx, double bdy, double cdx, double cdy) noexcept {
    const double determinant = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                               (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                               (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
    return determinant > 0 ? 1 : (determinant < 0 ? -1 : 0);
}

/// 2^exponent, for exponents of normal doubles.
double powerOfTwo(int exponent) noexcept {
    return std::bit_cast<double>(std::uint64_t(1023 + exponent) << 52);
}

/// A finite, non-zero value as mantissa × 2^exponent, the mantissa a whole number below 2^53.
struct Bits {
    std::uint64_t mantissa;
    int exponent;

    explicit Bits(double value) noexcept {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const auto field = int(bits >> 52 & 0x7FF);
        mantissa = bits & ((std::uint64_t(1) << 52) - 1);
        if (field == 0) {
            exponent = -1074;  // subnormal
        } else {
            mantissa |= std::uint64_t(1) << 52;
            exponent = field - 1075;
        }
    }
    /// The exponent e of the leading bit: 2^e ≤ |value| < 2^(e + 1).
    [[nodiscard]] int leading() const noexcept { return exponent + 63 - std::countl_zero(mantissa); }
    /// The exponent of the lowest set bit.
    [[nodiscard]] int lowest() const noexcept { return exponent + std::countr_zero(mantissa); }
};

int leadingExponent(double value) noexcept {
    return Bits(value).leading();
}

int lowestExponent(double value) noexcept {
    return Bits(value).lowest();
}

/// Each value times 2^shift, in steps, since the factor for the largest shifts is itself beyond the doubles.
template <typename Values>
void scaleByPowerOfTwo(Values&& values, int shift) noexcept {
    while (shift != 0) {
        const int step = std::clamp(shift, -1000, 1000);
        const double factor = powerOfTwo(step);
        for (double& value : values)
            value *= factor;
        shift -= step;
    }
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
    scaleByPowerOfTwo(m, -leadingExponent(largest));
    return true;
}

/// Exact differences, as two-term expansions.
template <std::size_t N>
using Differences = std::array<Expansion<2>, N>;

/// Whether the differences are all finite and, scaled so that the largest term lies in [1, 2), have no set bit
/// below 2^-`Range`; then scales them so, where their products could leave the normal doubles. The products of a
/// predicate of degree k then stay in normal doubles, with every error term representable, for k × `Range` up to
/// about 1000.
template <int Range, std::size_t N>
bool scaleIntoRange(Differences<N>& differences) noexcept {
    int highest = std::numeric_limits<int>::min();
    int lowest = std::numeric_limits<int>::max();
    for (const Expansion<2>& difference : differences) {
        for (std::size_t i = 0; i < difference.length; ++i) {
            const double term = difference.terms[i];
            if (!std::isfinite(term))
                return false;
            if (term == 0)
                continue;
            const Bits bits(term);
            highest = std::max(highest, bits.leading());
            lowest = std::min(lowest, bits.lowest());
        }
    }
    if (highest == std::numeric_limits<int>::min())
        return true;  // all zero
    if (highest - lowest > Range)
        return false;
    if (highest <= Range / 2 && lowest >= -Range)
        return true;  // as they are, the products stay within the normal doubles
    for (Expansion<2>& difference : differences)  // exact: every set bit stays at or above 2^-Range
        scaleByPowerOfTwo(std::span(difference.terms.data(), difference.length), -highest);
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
        const Bits bits(value);
        numbers[i] = WideInteger(bits.mantissa >> std::countr_zero(bits.mantissa), unsigned(bits.lowest() - lowest),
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

/// The widest spread of binary exponents among the differences that expansion arithmetic carries exactly.
constexpr int kOrientationRange = 480;
constexpr int kCircleRange = 240;
/// Coordinates within these magnitudes (or zero) have exact differences within the ranges above as they are, and
/// the estimates' products of their differences neither underflow nor overflow.
constexpr double kOrientationSmallest = 0x1p-420, kOrientationLargest = 0x1p239;
constexpr double kCircleSmallest = 0x1p-180, kCircleLargest = 0x1p119;

/// The differences to the last point, exactly.
Differences<4> exactDifferences(platform::Point a, platform::Point b, platform::Point c) noexcept {
    return {difference(a.x, c.x), difference(a.y, c.y), difference(b.x, c.x), difference(b.y, c.y)};
}

Differences<6> exactDifferences(platform::Point a, platform::Point b, platform::Point c, platform::Point d) noexcept {
    return {difference(a.x, d.x), difference(a.y, d.y), difference(b.x, d.x),
            difference(b.y, d.y), difference(c.x, d.x), difference(c.y, d.y)};
}

/// The signs in expansion arithmetic, for differences whose products stay within the normal doubles.
int expansionOrientation(const Differences<4>& m) noexcept {
    const auto& [acx, acy, bcx, bcy] = m;
    return (acx * bcy + -(acy * bcx)).sign();
}

int expansionInCircle(const Differences<6>& m) noexcept {
    const auto& [adx, ady, bdx, bdy, cdx, cdy] = m;
    const auto lift = [](const Expansion<2>& x, const Expansion<2>& y) { return x * x + y * y; };
    const auto cross = [](const Expansion<2>& x1, const Expansion<2>& y1, const Expansion<2>& x2,
                          const Expansion<2>& y2) { return x1 * y2 + -(x2 * y1); };
    const auto aTerm = lift(adx, ady) * cross(bdx, bdy, cdx, cdy);
    const auto bTerm = lift(bdx, bdy) * cross(cdx, cdy, adx, ady);
    const auto cTerm = lift(cdx, cdy) * cross(adx, ady, bdx, bdy);
    return (aTerm + bTerm + cTerm).sign();
}

}  // namespace

int orientationBeyondEstimate(platform::Point a, platform::Point b, platform::Point c) noexcept {
    std::array m{a.x - c.x, a.y - c.y, b.x - c.x, b.y - c.y};
    // Whole coordinates below 2^52 have exact differences.
    if (areSmallWholeNumbers<52>(a.x, a.y, b.x, b.y, c.x, c.y) && areModerate(0, 0x1p25, m[0], m[1], m[2], m[3]))
        return wholeOrientation(m[0], m[1], m[2], m[3]);
    // Coordinates of moderate size: the estimate neither underflowed nor overflowed, so it failed for nearness to
    // zero alone, and their exact differences need no scaling.
    if (areModerate(kOrientationSmallest, kOrientationLargest, a.x, a.y, b.x, b.y, c.x, c.y))
        return expansionOrientation(exactDifferences(a, b, c));
    if (scaleLargestToOne(m)) {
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
    if (areSmallWholeNumbers<52>(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y) &&
        areModerate(0, 0x1p12, m[0], m[1], m[2], m[3], m[4], m[5]))
        return wholeInCircle(m[0], m[1], m[2], m[3], m[4], m[5]);
    if (areModerate(kCircleSmallest, kCircleLargest, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y))
        return expansionInCircle(exactDifferences(a, b, c, d));
    if (scaleLargestToOne(m)) {
        if (const int sign = estimatedInCircle(m[0], m[1], m[2], m[3], m[4], m[5]); sign != 0)
            return sign;
    }
    return exactInCircle(a, b, c, d);
}

int exactOrientation(platform::Point a, platform::Point b, platform::Point c) noexcept {
    Differences<4> m = exactDifferences(a, b, c);
    // Points of a grid of whole numbers: the estimate was exact.
    if (std::ranges::all_of(m, [](const Expansion<2>& e) { return e.length == 1; }) &&
        areSmallWholeNumbers<25>(m[0].terms[0], m[1].terms[0], m[2].terms[0], m[3].terms[0]))
        return wholeOrientation(m[0].terms[0], m[1].terms[0], m[2].terms[0], m[3].terms[0]);
    if (!scaleIntoRange<kOrientationRange>(m))
        return wideOrientation(a, b, c);
    return expansionOrientation(m);
}

int exactInCircle(platform::Point a, platform::Point b, platform::Point c, platform::Point d) noexcept {
    Differences<6> m = exactDifferences(a, b, c, d);
    if (std::ranges::all_of(m, [](const Expansion<2>& e) { return e.length == 1; }) &&
        areSmallWholeNumbers<12>(m[0].terms[0], m[1].terms[0], m[2].terms[0], m[3].terms[0], m[4].terms[0],
                                 m[5].terms[0]))
        return wholeInCircle(m[0].terms[0], m[1].terms[0], m[2].terms[0], m[3].terms[0], m[4].terms[0],
                             m[5].terms[0]);
    if (!scaleIntoRange<kCircleRange>(m))
        return wideInCircle(a, b, c, d);
    return expansionInCircle(m);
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
