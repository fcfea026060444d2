#include "Penloom/geometry/triangulation/Predicates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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

}  // namespace

int exactOrientation(platform::Point a, platform::Point b, platform::Point c) noexcept {
    // Points of a grid of whole numbers: the estimate was exact.
    if (const double acx = a.x - c.x, acy = a.y - c.y, bcx = b.x - c.x, bcy = b.y - c.y;
        areSmallWholeNumbers(25, acx, acy, bcx, bcy)) {
        const double determinant = acx * bcy - acy * bcx;
        return determinant > 0 ? 1 : (determinant < 0 ? -1 : 0);
    }
    const Expansion<2> acx = difference(a.x, c.x), acy = difference(a.y, c.y);
    const Expansion<2> bcx = difference(b.x, c.x), bcy = difference(b.y, c.y);
    return (acx * bcy + -(acy * bcx)).sign();
}

int exactInCircle(platform::Point a, platform::Point b, platform::Point c, platform::Point d) noexcept {
    if (const double adx = a.x - d.x, ady = a.y - d.y, bdx = b.x - d.x, bdy = b.y - d.y, cdx = c.x - d.x,
        cdy = c.y - d.y;
        areSmallWholeNumbers(12, adx, ady, bdx, bdy, cdx, cdy)) {
        // Lifts and crosses below 2^25, their products below 2^50 and the sum below 2^52: exact.
        const double determinant = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                                   (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                                   (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
        return determinant > 0 ? 1 : (determinant < 0 ? -1 : 0);
    }
    const Expansion<2> adx = difference(a.x, d.x), ady = difference(a.y, d.y);
    const Expansion<2> bdx = difference(b.x, d.x), bdy = difference(b.y, d.y);
    const Expansion<2> cdx = difference(c.x, d.x), cdy = difference(c.y, d.y);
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
