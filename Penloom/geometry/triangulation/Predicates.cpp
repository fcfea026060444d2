#include "Penloom/geometry/triangulation/Predicates.h"

#include "Penloom/geometry/triangulation/WideInteger.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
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

void twoProduct(double a, double b, double& product, double& error) noexcept {
    double bHigh, bLow;
    split(b, bHigh, bLow);
    twoProductPresplit(a, b, bHigh, bLow, product, error);
}

/// (a1 + a0) − (b1 + b0), each a two-term expansion, as four non-overlapping terms, the smallest first, zeros kept.
std::array<double, 4> twoTwoDifference(double a1, double a0, double b1, double b0) noexcept {
    std::array<double, 4> x;
    double high, middle, low;
    // (a1 + a0) − b0, then that − b1.
    twoDiff(a0, b0, low, x[0]);
    twoSum(a1, low, high, middle);
    twoDiff(middle, b1, low, x[1]);
    twoSum(high, low, x[3], x[2]);
    return x;
}

/// The sign of an expansion whose terms may include zeros: that of its largest non-zero term.
template <std::size_t N>
int signOfTerms(const std::array<double, N>& terms) noexcept {
    for (std::size_t i = N; i-- > 0;)
        if (terms[i] != 0)
            return terms[i] > 0 ? 1 : -1;
    return 0;
}

int signOf(double value) noexcept {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

/// The sum of an expansion's terms, rounded.
double estimate(const double* terms, std::size_t length) noexcept {
    double total = terms[0];
    for (std::size_t i = 1; i < length; ++i)
        total += terms[i];
    return total;
}

// Error bounds of the later stages (Shewchuk's): B for the determinant of the rounded differences computed exactly,
// C for B corrected by the first-order terms of the differences' rounding errors, and the rounding of a result.
constexpr double kOrientationBoundB = (2 + 12 * kEpsilon) * kEpsilon;
constexpr double kOrientationBoundC = (9 + 64 * kEpsilon) * kEpsilon * kEpsilon;
constexpr double kCircleBoundB = (4 + 48 * kEpsilon) * kEpsilon;
constexpr double kCircleBoundC = (44 + 576 * kEpsilon) * kEpsilon * kEpsilon;
constexpr double kResultBound = (3 + 8 * kEpsilon) * kEpsilon;

/// The orientation in stages of growing precision, each only when the one before cannot tell the sign, the last
/// exact. For coordinates whose products and their errors stay within the normal doubles; `magnitude` is
/// |acx bcy| + |acy bcx|.
int adaptiveOrientation(platform::Point a, platform::Point b, platform::Point c, double magnitude) noexcept {
    const double acx = a.x - c.x, bcx = b.x - c.x, acy = a.y - c.y, bcy = b.y - c.y;
    double left, leftError, right, rightError;
    twoProduct(acx, bcy, left, leftError);
    twoProduct(acy, bcx, right, rightError);
    const std::array<double, 4> rounded = twoTwoDifference(left, leftError, right, rightError);
    double determinant = estimate(rounded.data(), rounded.size());
    if (std::abs(determinant) >= kOrientationBoundB * magnitude)
        return signOf(determinant);

    double acxTail, bcxTail, acyTail, bcyTail, ignored;
    twoDiff(a.x, c.x, ignored, acxTail);
    twoDiff(b.x, c.x, ignored, bcxTail);
    twoDiff(a.y, c.y, ignored, acyTail);
    twoDiff(b.y, c.y, ignored, bcyTail);
    if (acxTail == 0 && acyTail == 0 && bcxTail == 0 && bcyTail == 0)
        return signOfTerms(rounded);  // the differences were exact, and so is `rounded`

    const double bound = kOrientationBoundC * magnitude + kResultBound * std::abs(determinant);
    determinant += (acx * bcyTail + bcy * acxTail) - (acy * bcxTail + bcx * acyTail);
    if (std::abs(determinant) >= bound)
        return signOf(determinant);

    // Exactly: the rounded part and the three products of the tails.
    std::array<double, 8> first;
    std::array<double, 12> second;
    std::array<double, 16> total;
    const auto crossOf = [](double x1, double y2, double y1, double x2) {
        double p, pError, q, qError;
        twoProduct(x1, y2, p, pError);
        twoProduct(y1, x2, q, qError);
        return twoTwoDifference(p, pError, q, qError);
    };
    std::array<double, 4> part = crossOf(acxTail, bcy, acyTail, bcx);
    const std::size_t firstLength = sum(rounded.data(), 4, part.data(), 4, first.data());
    part = crossOf(acx, bcyTail, acy, bcxTail);
    const std::size_t secondLength = sum(first.data(), firstLength, part.data(), 4, second.data());
    part = crossOf(acxTail, bcyTail, acyTail, bcxTail);
    const std::size_t totalLength = sum(second.data(), secondLength, part.data(), 4, total.data());
    return signOf(total[totalLength - 1]);
}

/// lift × cross exactly, for lift = x² + y², into h (room for 32 terms); cross has four terms.
std::size_t liftedCross(const std::array<double, 4>& cross, double x, double y, double* h) noexcept {
    std::array<double, 8> xCross, yCross;
    std::array<double, 16> xxCross, yyCross;
    const std::size_t xLength = scaled(cross.data(), 4, x, xCross.data());
    const std::size_t xxLength = scaled(xCross.data(), xLength, x, xxCross.data());
    const std::size_t yLength = scaled(cross.data(), 4, y, yCross.data());
    const std::size_t yyLength = scaled(yCross.data(), yLength, y, yyCross.data());
    return sum(xxCross.data(), xxLength, yyCross.data(), yyLength, h);
}

/// The bound of `estimatedInCircle` before its factor: the determinant with each product taken positive.
double circlePermanent(const std::array<double, 6>& m) noexcept {
    const auto& [adx, ady, bdx, bdy, cdx, cdy] = m;
    return (std::abs(bdx * cdy) + std::abs(cdx * bdy)) * (adx * adx + ady * ady) +
           (std::abs(cdx * ady) + std::abs(adx * cdy)) * (bdx * bdx + bdy * bdy) +
           (std::abs(adx * bdy) + std::abs(bdx * ady)) * (cdx * cdx + cdy * cdy);
}

/// The in-circle sign in stages, as `adaptiveOrientation`; `permanent` as in `estimatedInCircle`. The last stage is
/// the exact expansion of the exact differences.
int adaptiveInCircle(platform::Point a, platform::Point b, platform::Point c, platform::Point d,
                     double permanent) noexcept {
    const double adx = a.x - d.x, bdx = b.x - d.x, cdx = c.x - d.x;
    const double ady = a.y - d.y, bdy = b.y - d.y, cdy = c.y - d.y;
    const auto crossOf = [](double x1, double y2, double y1, double x2) {
        double p, pError, q, qError;
        twoProduct(x1, y2, p, pError);
        twoProduct(y1, x2, q, qError);
        return twoTwoDifference(p, pError, q, qError);
    };
    std::array<double, 32> aTerm, bTerm, cTerm;
    const std::size_t aLength = liftedCross(crossOf(bdx, cdy, cdx, bdy), adx, ady, aTerm.data());
    const std::size_t bLength = liftedCross(crossOf(cdx, ady, adx, cdy), bdx, bdy, bTerm.data());
    const std::size_t cLength = liftedCross(crossOf(adx, bdy, bdx, ady), cdx, cdy, cTerm.data());
    std::array<double, 64> abTerm;
    std::array<double, 96> rounded;
    const std::size_t abLength = sum(aTerm.data(), aLength, bTerm.data(), bLength, abTerm.data());
    const std::size_t roundedLength = sum(abTerm.data(), abLength, cTerm.data(), cLength, rounded.data());
    double determinant = estimate(rounded.data(), roundedLength);
    if (std::abs(determinant) >= kCircleBoundB * permanent)
        return signOf(determinant);

    double adxTail, bdxTail, cdxTail, adyTail, bdyTail, cdyTail, ignored;
    twoDiff(a.x, d.x, ignored, adxTail);
    twoDiff(a.y, d.y, ignored, adyTail);
    twoDiff(b.x, d.x, ignored, bdxTail);
    twoDiff(b.y, d.y, ignored, bdyTail);
    twoDiff(c.x, d.x, ignored, cdxTail);
    twoDiff(c.y, d.y, ignored, cdyTail);
    if (adxTail == 0 && bdxTail == 0 && cdxTail == 0 && adyTail == 0 && bdyTail == 0 && cdyTail == 0)
        return signOf(rounded[roundedLength - 1]);  // the differences were exact, and so is `rounded`

    const double bound = kCircleBoundC * permanent + kResultBound * std::abs(determinant);
    determinant += ((adx * adx + ady * ady) * ((bdx * cdyTail + cdy * bdxTail) - (bdy * cdxTail + cdx * bdyTail)) +
                    2 * (adx * adxTail + ady * adyTail) * (bdx * cdy - bdy * cdx)) +
                   ((bdx * bdx + bdy * bdy) * ((cdx * adyTail + ady * cdxTail) - (cdy * adxTail + adx * cdyTail)) +
                    2 * (bdx * bdxTail + bdy * bdyTail) * (cdx * ady - cdy * adx)) +
                   ((cdx * cdx + cdy * cdy) * ((adx * bdyTail + bdy * adxTail) - (ady * bdxTail + bdx * adyTail)) +
                    2 * (cdx * cdxTail + cdy * cdyTail) * (adx * bdy - ady * bdx));
    if (std::abs(determinant) >= bound)
        return signOf(determinant);
    return expansionInCircle(exactDifferences(a, b, c, d));
}

__extension__ using Unsigned128 = unsigned __int128;
__extension__ using Signed128 = __int128;

/// |x| × |y| in 256 bits, as its high and low halves.
std::pair<Unsigned128, Unsigned128> wideProduct(Unsigned128 x, Unsigned128 y) noexcept {
    const auto x1 = std::uint64_t(x >> 64), x0 = std::uint64_t(x), y1 = std::uint64_t(y >> 64), y0 = std::uint64_t(y);
    const Unsigned128 low = Unsigned128(x0) * y0, cross1 = Unsigned128(x1) * y0, cross0 = Unsigned128(x0) * y1;
    const Unsigned128 middle = (low >> 64) + std::uint64_t(cross1) + std::uint64_t(cross0);  // below 3 × 2^64
    const Unsigned128 high = Unsigned128(x1) * y1 + (cross1 >> 64) + (cross0 >> 64) + (middle >> 64);
    return {high, middle << 64 | std::uint64_t(low)};
}

/// The sign of x1 y1 − x2 y2 for whole numbers below 2^126 in magnitude, whose products need 252 bits.
int wideCrossSign(Signed128 x1, Signed128 y1, Signed128 x2, Signed128 y2) noexcept {
    const auto sign = [](Signed128 value) { return int(value > 0) - int(value < 0); };
    const int leftSign = sign(x1) * sign(y1), rightSign = sign(x2) * sign(y2);
    if (leftSign != rightSign)
        return leftSign > rightSign ? 1 : -1;
    if (leftSign == 0)
        return 0;
    const auto magnitude = [](Signed128 value) { return value < 0 ? Unsigned128(-value) : Unsigned128(value); };
    const auto left = wideProduct(magnitude(x1), magnitude(y1));
    const auto right = wideProduct(magnitude(x2), magnitude(y2));
    if (left == right)
        return 0;
    return (left > right) == (leftSign > 0) ? 1 : -1;
}

/// The orientation in whole numbers where the six coordinates are multiples of one power of two 2^low, each below
/// 2^(low + 125) in magnitude: as whole numbers they and their differences fit in 128 bits; in 64 bits, with
/// products in 128, when below 2^(low + 62). Exact; nullopt where the coordinates spread wider.
std::optional<int> integerOrientation(platform::Point a, platform::Point b, platform::Point c) noexcept {
    const std::array values{a.x, a.y, b.x, b.y, c.x, c.y};
    std::array<std::uint64_t, 6> mantissas{};
    std::array<int, 6> lowestBits{};
    int highest = std::numeric_limits<int>::min(), lowest = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == 0)
            continue;
        const Bits bits(values[i]);
        const int zeros = std::countr_zero(bits.mantissa);
        mantissas[i] = bits.mantissa >> zeros;
        lowestBits[i] = bits.exponent + zeros;
        highest = std::max(highest, bits.leading());
        lowest = std::min(lowest, lowestBits[i]);
    }
    if (highest == std::numeric_limits<int>::min())
        return 0;  // all at the origin
    if (highest - lowest <= 61) {
        std::array<std::int64_t, 6> whole{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (mantissas[i] == 0)
                continue;
            const auto magnitude = std::int64_t(mantissas[i] << (lowestBits[i] - lowest));
            whole[i] = values[i] < 0 ? -magnitude : magnitude;
        }
        const auto [ax, ay, bx, by, cx, cy] = whole;
        const Signed128 determinant = Signed128(ax - cx) * Signed128(by - cy) - Signed128(ay - cy) * Signed128(bx - cx);
        return determinant > 0 ? 1 : (determinant < 0 ? -1 : 0);
    }
    if (highest - lowest <= 124) {
        std::array<Signed128, 6> whole{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (mantissas[i] == 0)
                continue;
            const auto magnitude = Signed128(Unsigned128(mantissas[i]) << (lowestBits[i] - lowest));
            whole[i] = values[i] < 0 ? -magnitude : magnitude;
        }
        const auto [ax, ay, bx, by, cx, cy] = whole;
        return wideCrossSign(ax - cx, by - cy, ay - cy, bx - cx);
    }
    return std::nullopt;
}

/// The x87 extended format: 64-bit significands and an exponent range that no product of four doubles leaves.
constexpr bool kHasExtendedPrecision = std::numeric_limits<long double>::digits == 64 &&
                                       std::numeric_limits<long double>::max_exponent >= 16384;

/// Whether long doubles round to their 64 bits here, as the platform starts threads (the precision could be set
/// lower, which the bound below would not hold for).
bool extendedPrecisionHolds() noexcept {
    static const bool holds = [] {
        volatile long double one = 1;
        volatile long double sum = one + 0x1p-63L;
        return sum != one;
    }();
    return holds;
}

/// The in-circle sign estimated in extended precision, where the rounding error is 2^-64 relative and nothing
/// underflows or overflows whatever the doubles; zero when the estimate is not sure of it. The bound is that of
/// `estimatedInCircle` for 64-bit significands.
int extendedInCircle(platform::Point a, platform::Point b, platform::Point c, platform::Point d) noexcept {
    using Extended = long double;
    constexpr Extended epsilon = 0x1p-64L;
    constexpr Extended bound = (10 + 96 * epsilon) * epsilon;
    const Extended adx = Extended(a.x) - Extended(d.x), ady = Extended(a.y) - Extended(d.y);
    const Extended bdx = Extended(b.x) - Extended(d.x), bdy = Extended(b.y) - Extended(d.y);
    const Extended cdx = Extended(c.x) - Extended(d.x), cdy = Extended(c.y) - Extended(d.y);
    const Extended bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
    const Extended cdxady = cdx * ady, adxcdy = adx * cdy;
    const Extended adxbdy = adx * bdy, bdxady = bdx * ady;
    const Extended aLift = adx * adx + ady * ady;
    const Extended bLift = bdx * bdx + bdy * bdy;
    const Extended cLift = cdx * cdx + cdy * cdy;
    const Extended determinant = aLift * (bdxcdy - cdxbdy) + bLift * (cdxady - adxcdy) + cLift * (adxbdy - bdxady);
    const Extended permanent = (std::abs(bdxcdy) + std::abs(cdxbdy)) * aLift +
                               (std::abs(cdxady) + std::abs(adxcdy)) * bLift +
                               (std::abs(adxbdy) + std::abs(bdxady)) * cLift;
    if (std::abs(determinant) > bound * permanent)
        return determinant > 0 ? 1 : -1;
    return 0;
}

// The rarer stages are kept out of line, so that the whole numbers of a grid, decided at once, pay nothing for them.

[[gnu::noinline]] int orientationBeyondWholeNumbers(platform::Point a, platform::Point b, platform::Point c) noexcept {
    if (const std::optional<int> sign = integerOrientation(a, b, c))
        return *sign;
    std::array m{a.x - c.x, a.y - c.y, b.x - c.x, b.y - c.y};
    // Coordinates of moderate size: the estimate neither underflowed nor overflowed, so it failed for nearness to
    // zero alone, and their exact differences need no scaling.
    if (areModerate(kOrientationSmallest, kOrientationLargest, a.x, a.y, b.x, b.y, c.x, c.y))
        return adaptiveOrientation(a, b, c, std::abs(m[0] * m[3]) + std::abs(m[1] * m[2]));
    if (scaleLargestToOne(m)) {
        const double left = m[0] * m[3];
        const double right = m[1] * m[2];
        const double determinant = left - right;
        if (std::abs(determinant) > kOrientationBound * (std::abs(left) + std::abs(right)) + kUnderflowBound)
            return determinant > 0 ? 1 : -1;
    }
    return exactOrientation(a, b, c);
}

[[gnu::noinline]] int inCircleBeyondWholeNumbers(platform::Point a, platform::Point b, platform::Point c,
                                          platform::Point d) noexcept {
    const bool extended = kHasExtendedPrecision && extendedPrecisionHolds();
    if (extended) {
        if (const int sign = extendedInCircle(a, b, c, d); sign != 0)
            return sign;
    }
    std::array m{a.x - d.x, a.y - d.y, b.x - d.x, b.y - d.y, c.x - d.x, c.y - d.y};
    if (areModerate(kCircleSmallest, kCircleLargest, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y))
        return adaptiveInCircle(a, b, c, d, circlePermanent(m));
    // Where the extended estimate failed, one in doubles fails too.
    if (!extended && scaleLargestToOne(m)) {
        if (const int sign = estimatedInCircle(m[0], m[1], m[2], m[3], m[4], m[5]); sign != 0)
            return sign;
    }
    return exactInCircle(a, b, c, d);
}

}  // namespace

int orientationBeyondEstimate(platform::Point a, platform::Point b, platform::Point c) noexcept {
    // Whole coordinates below 2^52 have exact differences.
    if (areSmallWholeNumbers<52>(a.x, a.y, b.x, b.y, c.x, c.y)) {
        const double acx = a.x - c.x, acy = a.y - c.y, bcx = b.x - c.x, bcy = b.y - c.y;
        if (areModerate(0, 0x1p25, acx, acy, bcx, bcy))
            return wholeOrientation(acx, acy, bcx, bcy);
    }
    return orientationBeyondWholeNumbers(a, b, c);
}

int inCircleBeyondEstimate(platform::Point a, platform::Point b, platform::Point c, platform::Point d) noexcept {
    if (areSmallWholeNumbers<52>(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y)) {
        const double adx = a.x - d.x, ady = a.y - d.y, bdx = b.x - d.x, bdy = b.y - d.y, cdx = c.x - d.x,
                     cdy = c.y - d.y;
        if (areModerate(0, 0x1p12, adx, ady, bdx, bdy, cdx, cdy))
            return wholeInCircle(adx, ady, bdx, bdy, cdx, cdy);
    }
    return inCircleBeyondWholeNumbers(a, b, c, d);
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
