/*
 * Checks a triangulation against arithmetic that never rounds. Each finite coordinate becomes an
 * arbitrary-size integer at one scale shared by the whole set, and orientation and in-circle signs
 * are then taken from integer determinants. The checker first builds a map of directed edges from
 * the triangles, then a convex hull from the points alone, and compares the two. Results come out
 * as gtest failures, and a failed ASSERT leaves the checker at once, so later steps can rely on
 * valid indices and non-zero areas.
 */
#include "tests/geometry/triangulation/ExactPointSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace test {
namespace {

using platform::Point;

/// The exponent of a finite, non-zero value's lowest set bit.
int lowestBit(double value) {
    int exponent = 0;
    const double mantissa = std::ldexp(std::frexp(std::abs(value), &exponent), 53);  // a whole number below 2^53
    int lowest = exponent - 53;
    // Zero must not get here: its remainder is 0 at every halving, so the loop would never end.
    // For 0.75 the mantissa is 3 · 2^51, which halves 51 times, giving −53 + 51 = −2, and 0.75 is
    // indeed 3 · 2^−2.
    for (double m = mantissa; std::fmod(m, 2) == 0; m /= 2)
        ++lowest;
    return lowest;
}

/// value ÷ 2^lowest, a whole number when no set bit of value lies below 2^lowest.
mpz_class wholeNumber(double value, int lowest) {
    if (value == 0)
        return 0;
    int exponent = 0;
    const double mantissa = std::ldexp(std::frexp(value, &exponent), 53);
    mpz_class number(mantissa);  // exact: a whole number below 2^53
    const int shift = exponent - 53 - lowest;
    // With lowest = −2, 0.75 has shift −51, and 3 · 2^51 is divided down to 3. mpz_divexact is
    // only valid when nothing remains, which holds because lowest is no higher than the value's
    // own lowest set bit.
    if (shift >= 0)
        mpz_mul_2exp(number.get_mpz_t(), number.get_mpz_t(), mp_bitcnt_t(shift));
    else
        mpz_divexact(number.get_mpz_t(), number.get_mpz_t(), mpz_class(mpz_class(1) << -shift).get_mpz_t());
    return number;
}

struct EdgeHash {
    std::size_t operator()(const std::pair<std::size_t, std::size_t>& edge) const noexcept {
        // Multiplying only the first index makes the hash depend on direction, as an edge and its
        // reverse are separate keys. The product wraps, which is well defined for unsigned values.
        return std::hash<std::size_t>()(edge.first * 0x9E3779B97F4A7C15u ^ edge.second);
    }
};

int exactSign(const mpz_class& value) {
    return sgn(value);
}

}  // namespace

ExactPointSet::ExactPointSet(std::span<const Point> points) {
    // Stays INT_MAX when there is no finite non-zero coordinate; wholeNumber then returns 0 before
    // using it.
    int lowest = INT_MAX;
    for (const Point p : points)
        if (p.isFinite())
            for (const double v : {p.x, p.y})
                if (v != 0)
                    lowest = std::min(lowest, lowestBit(v));
    xs_.reserve(points.size());
    ys_.reserve(points.size());
    for (const Point p : points) {
        // A non-finite point is stored as the origin to keep indices aligned with the input, so
        // callers must rule such points out themselves.
        xs_.push_back(p.isFinite() ? wholeNumber(p.x, lowest) : mpz_class(0));
        ys_.push_back(p.isFinite() ? wholeNumber(p.y, lowest) : mpz_class(0));
    }
}

int ExactPointSet::orientation(std::size_t i, std::size_t j, std::size_t k) const {
    return exactSign((xs_[i] - xs_[k]) * (ys_[j] - ys_[k]) - (ys_[i] - ys_[k]) * (xs_[j] - xs_[k]));
}

int ExactPointSet::inCircle(std::size_t i, std::size_t j, std::size_t k, std::size_t l) const {
    const mpz_class adx = xs_[i] - xs_[l], ady = ys_[i] - ys_[l];
    const mpz_class bdx = xs_[j] - xs_[l], bdy = ys_[j] - ys_[l];
    const mpz_class cdx = xs_[k] - xs_[l], cdy = ys_[k] - ys_[l];
    const mpz_class aLift = adx * adx + ady * ady;
    const mpz_class bLift = bdx * bdx + bdy * bdy;
    const mpz_class cLift = cdx * cdx + cdy * cdy;
    // The 3×3 determinant expanded along the squared lengths, with l moved to the origin. For (1,
    // 0), (0, 1), (−1, 0) and l = (0, 0) it is 1·1 + 1·0 + 1·1 = 2, so l is inside.
    return exactSign(aLift * (bdx * cdy - cdx * bdy) + bLift * (cdx * ady - adx * cdy) +
                     cLift * (adx * bdy - bdx * ady));
}

int exactOrientation(Point a, Point b, Point c) {
    const std::array points{a, b, c};
    return ExactPointSet(points).orientation(0, 1, 2);
}

int exactInCircle(Point a, Point b, Point c, Point d) {
    const std::array points{a, b, c, d};
    return ExactPointSet(points).inCircle(0, 1, 2, 3);
}

void expectExactlyDelaunay(std::span<const Point> points, std::span<const penloom::DelaunayTriangle> triangles) {
    const ExactPointSet exact(points);
    // The distinct finite points, each by its first index, in order of x, then y.
    std::map<std::pair<double, double>, std::size_t> firstIndex;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].isFinite())
            firstIndex.emplace(std::pair{points[i].x + 0.0, points[i].y + 0.0}, i);  // + 0.0 makes −0 equal 0

    // Directed edges of the triangles turned counter-clockwise, each with the vertex opposite.
    std::unordered_map<std::pair<std::size_t, std::size_t>, std::size_t, EdgeHash> edges;
    edges.reserve(3 * triangles.size());
    std::set<std::size_t> vertices;
    for (const penloom::DelaunayTriangle& t : triangles) {
        std::array v{std::size_t(t.vertexA), std::size_t(t.vertexB), std::size_t(t.vertexC)};
        for (const std::size_t i : v) {
            // The range check has to precede the points[i] access below.
            ASSERT_LT(i, points.size());
            ASSERT_TRUE(points[i].isFinite()) << i;
        }
        const int turn = exact.orientation(v[0], v[1], v[2]);
        ASSERT_NE(turn, 0) << "triangle " << v[0] << ' ' << v[1] << ' ' << v[2] << " has no area";
        if (turn < 0)
            std::swap(v[1], v[2]);
        for (int k = 0; k < 3; ++k) {
            vertices.insert(v[std::size_t(k)]);
            const bool fresh = edges.emplace(std::pair{v[std::size_t(k)], v[std::size_t((k + 1) % 3)]},
                                             v[std::size_t((k + 2) % 3)])
                                   .second;
            ASSERT_TRUE(fresh) << "two triangles on one side of the edge " << v[std::size_t(k)] << ' '
                               << v[std::size_t((k + 1) % 3)];
        }
    }
    std::set<std::size_t> distinct;
    for (const auto& [place, index] : firstIndex)
        distinct.insert(index);
    EXPECT_TRUE(vertices == distinct) << "the vertices are not the distinct points";

    // The hull's boundary counter-clockwise, points inside its edges included (monotone chain).
    std::vector<std::size_t> sorted;
    for (const auto& [place, index] : firstIndex)
        sorted.push_back(index);
    std::vector<std::size_t> hull;
    const auto chain = [&](auto begin, auto end) {
        const std::size_t base = hull.size();
        for (auto it = begin; it != end; ++it) {
            // Only clockwise turns are popped, so points lying on a hull edge stay. base keeps the
            // second chain from popping points of the first.
            while (hull.size() >= base + 2 && exact.orientation(hull[hull.size() - 2], hull.back(), *it) < 0)
                hull.pop_back();
            hull.push_back(*it);
        }
        hull.pop_back();  // the next chain starts there
    };
    chain(sorted.begin(), sorted.end());
    chain(sorted.rbegin(), sorted.rend());
    std::set<std::pair<std::size_t, std::size_t>> hullEdges;
    for (std::size_t i = 0; i < hull.size(); ++i)
        hullEdges.emplace(hull[i], hull[(i + 1) % hull.size()]);

    std::set<std::pair<std::size_t, std::size_t>> boundary;
    std::size_t notLocallyDelaunay = 0;
    for (const auto& [edge, opposite] : edges) {
        const auto twin = edges.find({edge.second, edge.first});
        if (twin == edges.end()) {
            boundary.insert(edge);
            continue;
        }
        // The stored edge and its opposite vertex are counter-clockwise, as inCircle needs. Zero
        // passes, since four points on one circle allow either diagonal. Each shared edge is
        // visited once per direction, so a bad one normally counts twice.
        if (exact.inCircle(edge.first, edge.second, opposite, twin->second) > 0)
            ++notLocallyDelaunay;
    }
    EXPECT_TRUE(boundary == hullEdges) << "the triangles do not cover the hull: " << boundary.size()
                                       << " edges in one triangle only, " << hullEdges.size() << " on the hull";
    // A square's corners give 2·4 − 2 − 4 = 2 triangles; adding its centre gives 2·5 − 2 − 4 = 4.
    EXPECT_EQ(triangles.size(), 2 * distinct.size() - 2 - hull.size());
    EXPECT_EQ(notLocallyDelaunay, 0u) << "edges whose far vertex lies inside the other triangle's circle";
}

}  // namespace test
