#include "Penloom/geometry/triangulation/Predicates.h"
#include "tests/geometry/triangulation/ExactPointSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace penloom {
namespace {

using platform::Point;
__extension__ using Wide = __int128;

int signOf(Wide value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

/// The signs in 128-bit integers, exact for whole coordinates below 2^30 (orientation) or 2^20 (circle).
int integerOrientation(Point a, Point b, Point c) {
    const auto [ax, ay, bx, by, cx, cy] = std::array{Wide(a.x), Wide(a.y), Wide(b.x), Wide(b.y), Wide(c.x), Wide(c.y)};
    return signOf((ax - cx) * (by - cy) - (ay - cy) * (bx - cx));
}

int integerInCircle(Point a, Point b, Point c, Point d) {
    const Wide adx = Wide(a.x) - Wide(d.x), ady = Wide(a.y) - Wide(d.y);
    const Wide bdx = Wide(b.x) - Wide(d.x), bdy = Wide(b.y) - Wide(d.y);
    const Wide cdx = Wide(c.x) - Wide(d.x), cdy = Wide(c.y) - Wide(d.y);
    return signOf((adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) + (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                  (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady));
}

TEST(PredicatesTest, SignsAgreeWithIntegerArithmeticAlsoNearZero) {
    std::mt19937_64 words(7);
    int nearZero = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        // Points on one line or one circle of whole numbers, nudged by one unit at times: the double estimate cannot
        // decide these, the exact stage must.
        const auto coordinate = [&] { return double(words() % 2001) - 1000; };
        const double spread = trial % 4 == 1 ? 1 : 0x1p20;
        const Point a{coordinate() * spread, coordinate() * spread};
        const Point direction{coordinate(), coordinate()};
        const auto nudge = [&] { return double(int(words() % 3) - 1); };
        const Point b = a + direction * double(words() % 16 + 1) + Point{nudge(), nudge()};
        const Point c = a - direction * double(words() % 16 + 1) + Point{nudge(), nudge()};
        EXPECT_EQ(orientation(a, b, c), integerOrientation(a, b, c));
        EXPECT_EQ(predicates::exactOrientation(a, b, c), integerOrientation(a, b, c));
        nearZero += integerOrientation(a, b, c) == 0;
        // (±3, ±4), (±4, ±3), (±5, 0), (0, ±5) lie on one circle of radius 5, scaled and moved.
        static constexpr std::array<Point, 12> kCircle{{{3, 4},  {4, 3},  {5, 0},  {4, -3}, {3, -4},  {0, -5},
                                                        {-3, -4}, {-4, -3}, {-5, 0}, {-4, 3}, {-3, 4}, {0, 5}}};
        // Now and then small enough that the double estimate is exact.
        const bool small = trial % 4 == 1;
        const double radius = double(words() % (small ? 300 : 60000) + 1);
        const Point centre = Point{coordinate(), coordinate()} * (small ? 1 : 100);
        std::array<Point, 4> p;
        for (Point& point : p)
            point = centre + kCircle[words() % kCircle.size()] * radius + Point{nudge(), nudge()} * double(trial % 3 == 0);
        if (integerOrientation(p[0], p[1], p[2]) > 0) {
            EXPECT_EQ(inCircle(p[0], p[1], p[2], p[3]), integerInCircle(p[0], p[1], p[2], p[3]));
            EXPECT_EQ(predicates::exactInCircle(p[0], p[1], p[2], p[3]), integerInCircle(p[0], p[1], p[2], p[3]));
            nearZero += integerInCircle(p[0], p[1], p[2], p[3]) == 0;
        }
    }
    EXPECT_GT(nearZero, 1000);
}

TEST(PredicatesTest, TinyOffsetsFromALineAreSeen) {
    // Points a few units in the last place away from the line through (12, 12) and (24, 24).
    for (int i = 0; i < 64; ++i) {
        for (int j = 0; j < 64; ++j) {
            const Point p{0.5 + i * 0x1p-53, 0.5 + j * 0x1p-53};
            EXPECT_EQ(orientation(p, {12, 12}, {24, 24}), i < j ? 1 : (i > j ? -1 : 0)) << i << ' ' << j;
        }
    }
}

TEST(PredicatesTest, PointsOnACircleAreDecidedByTheHighestIndex) {
    const Point a{0, 0}, b{10, 0}, c{10, 10}, d{0, 10};
    EXPECT_EQ(inCircle(a, b, c, d), 0);
    // The point of highest index lies outside the circle of the others.
    EXPECT_EQ(perturbedInCircle(a, 0, b, 1, c, 2, d, 3), -1);
    EXPECT_EQ(perturbedInCircle(b, 1, c, 2, d, 3, a, 0), 1);
    // So the diagonal a–c wins: both triangles on it hold the fourth point outside, both on b–d inside.
    EXPECT_EQ(perturbedInCircle(a, 0, c, 2, d, 3, b, 1), -1);
    EXPECT_EQ(perturbedInCircle(a, 0, b, 1, d, 3, c, 2), 1);
    EXPECT_EQ(perturbedInCircle(a, 5, b, 1, c, 2, d, 3), 1);
    EXPECT_EQ(perturbedInCircle(a, 0, b, 1, c, 2, {20, 20}, 3), -1);
}

/// Each predicate, estimated and exact, against exact whole numbers of any size.
void expectSignsAsTheReference(Point a, Point b, Point c, Point d) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << '(' << a.x << ", " << a.y << ") (" << b.x << ", " << b.y
                                    << ") (" << c.x << ", " << c.y << ") (" << d.x << ", " << d.y << ')');
    const int turn = test::exactOrientation(a, b, c);
    EXPECT_EQ(orientation(a, b, c), turn);
    EXPECT_EQ(predicates::exactOrientation(a, b, c), turn);
    if (turn < 0)
        std::swap(b, c);
    if (turn != 0) {
        const int circle = test::exactInCircle(a, b, c, d);
        EXPECT_EQ(inCircle(a, b, c, d), circle);
        EXPECT_EQ(predicates::exactInCircle(a, b, c, d), circle);
    }
}

TEST(PredicatesTest, SignsAreExactForNearlyDegeneratePointsAtEveryMagnitude) {
    // Points that are not whole numbers, nearly on one line or one circle, so that rounding decides; at magnitudes
    // where the estimate's products underflow to nothing or overflow.
    std::mt19937_64 words(19);
    std::uniform_real_distribution<double> unit(-1, 1);
    const auto ulps = [&](double value) {  // a few units in the last place away
        for (int step = int(words() % 5) - 2; step != 0; step += step > 0 ? -1 : 1)
            value = std::nextafter(value, step > 0 ? 1e300 : -1e300);
        return value;
    };
    for (const int exponent : {-1070, -1000, -700, -360, -300, -200, 0, 250, 300, 500, 700, 1000, 1020}) {
        SCOPED_TRACE(exponent);
        const double scale = std::ldexp(1.0, exponent);
        const auto scaled = [&](Point p) { return Point{p.x * scale, p.y * scale}; };
        for (int trial = 0; trial < 300; ++trial) {
            // On a line through a with direction v, at fractional steps.
            const Point a{unit(words), unit(words)}, v{unit(words), unit(words)};
            const Point b = a + v * 0.3, c = a + v * (trial % 2 ? -0.7 : 1.1);
            // On a circle about a, each point nudged by rounding and a few units in the last place.
            const double radius = 0.1 + std::abs(unit(words));
            std::array<Point, 4> round;
            for (Point& p : round) {
                const double angle = std::numbers::pi * unit(words);
                p = {ulps(a.x + radius * std::cos(angle)), ulps(a.y + radius * std::sin(angle))};
            }
            expectSignsAsTheReference(scaled(a), scaled(b), scaled(c), scaled(round[0]));
            expectSignsAsTheReference(scaled(round[0]), scaled(round[1]), scaled(round[2]), scaled(round[3]));
        }
        // Every four points of a fine grid whose steps are not whole: many on one circle, or nearly.
        std::vector<Point> grid;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                grid.push_back(scaled({0.1 * i + 0.3, 0.7 * j / 3}));
        for (std::size_t i = 0; i < grid.size(); i += 3)
            for (std::size_t j = i + 1; j < grid.size(); ++j)
                for (std::size_t k = j + 1; k < grid.size(); ++k)
                    for (std::size_t l = 0; l < grid.size(); l += 2)
                        expectSignsAsTheReference(grid[i], grid[j], grid[k], grid[l]);
    }
}

/// For coprime whole p, q > 1, the whole (p', q') with 0 ≤ q' < q and p q' − q p' = 1, so that (p, q) and (p', q')
/// span a parallelogram of area one.
Point unitPartner(std::int64_t p, std::int64_t q) {
    // q' = p⁻¹ modulo q, by Euclid's algorithm: each remainder r is s p modulo q.
    Wide r0 = q, r1 = p % q, s0 = 0, s1 = 1;
    while (r1 != 0) {
        const Wide quotient = r0 / r1;
        r0 = std::exchange(r1, r0 - quotient * r1);
        s0 = std::exchange(s1, s0 - quotient * s1);
    }
    const Wide partnerY = (s0 % q + q) % q;
    return {double((Wide(p) * partnerY - 1) / q), double(partnerY)};
}

/// `expectSignsAsTheReference` with each of the four points in each role.
void expectSignsInEveryRole(const std::array<Point, 4>& p) {
    for (std::size_t first = 0; first < 4; ++first)
        expectSignsAsTheReference(p[first], p[(first + 1) % 4], p[(first + 2) % 4], p[(first + 3) % 4]);
}

/// A point of a Gaussian integer: whole coordinates.
struct Gaussian {
    std::int64_t x, y;

    Gaussian operator*(Gaussian g) const { return {x * g.x - y * g.y, x * g.y + y * g.x}; }
};

/// `count` whole points spread around the circle about 0 whose radius is `scale` times the product of the primes
/// p = π π̄ given by their Gaussian factors π: each point is `scale` times a product that takes π², π π̄ or π̄² of
/// each, all of norm p², turned by a number of quarters.
std::vector<Point> wholePointsOfACircle(std::initializer_list<Gaussian> factors, std::int64_t scale,
                                        std::size_t count = 10) {
    std::vector<Gaussian> all{{scale, 0}};
    for (const Gaussian prime : factors) {
        const Gaussian conjugate{prime.x, -prime.y};
        std::vector<Gaussian> next;
        for (const Gaussian point : all)
            for (const Gaussian square : {prime * prime, prime * conjugate, conjugate * conjugate})
                next.push_back(point * square);
        all = std::move(next);
    }
    std::vector<Gaussian> turned;
    for (Gaussian point : all)
        for (int quarter = 0; quarter < 4; ++quarter, point = point * Gaussian{0, 1})
            turned.push_back(point);
    all = std::move(turned);
    const auto angle = [](Gaussian g) { return std::atan2(double(g.y), double(g.x)); };
    std::ranges::sort(all, {}, angle);
    const auto [last, end] = std::ranges::unique(all, [](Gaussian a, Gaussian b) { return a.x == b.x && a.y == b.y; });
    all.erase(last, end);
    std::vector<Point> points;
    for (std::size_t i = 0; i < count; ++i) {
        const Gaussian g = all[i * all.size() / count];
        points.push_back({double(g.x), double(g.y)});
    }
    return points;
}

TEST(PredicatesTest, SignsAreExactForNearlyDegenerateWholeNumbers) {
    // Whole coordinates below 2^52, nearly on one line or one circle, whose differences lie below and above the sizes
    // up to which the products of a predicate fit in a double: a shortcut for whole numbers trusted too far shows.
    const Point offsets[] = {{0, 0}, {-0x1p51 + 12345, 0x1p50 - 1}};
    for (const Point offset : offsets) {
        SCOPED_TRACE(testing::Message() << "offset " << offset.x << ", " << offset.y);
        // Sides near 2^k long, spanning a parallelogram of area one: three corners all but on one line.
        for (int k = 20; k <= 50; ++k) {
            for (int j = 0; j < 12; ++j) {
                const std::int64_t p = (std::int64_t(1) << k) - 1 - 2 * j;
                std::int64_t q = p - (p >> (j % 4 + 1)) - 3 * (j / 4);
                while (std::gcd(p, q) != 1)
                    ++q;
                const Point side{double(p), double(q)}, partner = unitPartner(p, q);
                expectSignsInEveryRole({offset, offset + side, offset + partner, offset + side + partner});
            }
        }
        // Whole points of circles of whole radius from about 2^10 to 2^31, about a whole centre; with points outside
        // by the least that a whole point can be, (r, ±1) and (∓1, r) at x² + y² = r² + 1.
        const struct {
            std::int64_t radius;
            std::vector<Point> points;
        } circles[] = {
            {5 * 13 * 17, wholePointsOfACircle({{2, 1}, {3, 2}, {4, 1}}, 1)},
            {5 * 5 * 13 * 17, wholePointsOfACircle({{2, 1}, {2, 1}, {3, 2}, {4, 1}}, 1)},
            {7 * 5 * 13 * 17, wholePointsOfACircle({{2, 1}, {3, 2}, {4, 1}}, 7)},
            // Its products pass 2^53 by little: more points, so that some round.
            {5 * 5 * 5 * 5 * 13, wholePointsOfACircle({{2, 1}, {2, 1}, {2, 1}, {2, 1}, {3, 2}}, 1, 16)},
            {5 * 13 * 17 * 29, wholePointsOfACircle({{2, 1}, {3, 2}, {4, 1}, {5, 2}}, 1)},
            {3 * 5 * 5 * 13 * 17 * 29, wholePointsOfACircle({{2, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 2}}, 3)},
            {5 * 13 * 17 * 29 * 37, wholePointsOfACircle({{2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 1}}, 1)},
            {5 * 13 * 17 * 29 * 37 * 41, wholePointsOfACircle({{2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 1}, {5, 4}}, 1)},
            {std::int64_t{5} * 13 * 17 * 29 * 37 * 41 * 53,
             wholePointsOfACircle({{2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 1}, {5, 4}, {7, 2}}, 1)},
        };
        for (const auto& circle : circles) {
            SCOPED_TRACE(circle.radius);
            const double r = double(circle.radius);
            std::vector<Point> around;
            for (const Point p : circle.points) {
                const auto x = std::int64_t(p.x), y = std::int64_t(p.y);
                ASSERT_EQ(x * x + y * y, circle.radius * circle.radius) << x << ", " << y;
                around.push_back(offset + p);
            }
            for (std::size_t i = 0; i < around.size(); ++i)
                for (std::size_t j = i + 1; j < around.size(); ++j)
                    for (std::size_t k = j + 1; k < around.size(); ++k) {
                        for (std::size_t l = k + 1; l < around.size(); ++l)
                            expectSignsAsTheReference(around[i], around[j], around[k], around[l]);
                        // Outside the circle of the others, and one of the others inside the circle of it and two.
                        for (const Point p : {Point{r, 1}, Point{r, -1}, Point{-1, r}, Point{1, -r}}) {
                            expectSignsAsTheReference(around[i], around[j], around[k], offset + p);
                            expectSignsAsTheReference(offset + p, around[i], around[j], around[k]);
                        }
                    }
        }
    }
}

TEST(PredicatesTest, SignsAreExactForCoordinatesOfVeryDifferentMagnitudes) {
    const double huge = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    struct Case {
        const char* name;
        Point a, b, c, d;
        std::optional<int> side = {};  ///< Where d lies from the circle through a, b, c, exactly, where it matters.
    };
    const Case cases[] = {
        // The differences are not whole numbers, though rounded they are: (2^25 + 2^-30) and (2^26 + 2^-30).
        {"whole once rounded", {0x1p25, 0x1p25}, {0x1p26, 0x1p26}, {-0x1p-30, 0}, {0x1p25, -0x1p24}},
        {"inside the circle of far larger ones", {0x1p-360, 0x1p-360}, {0x1p-320, 0}, {0, -0x1p-320}, {-0x1p-320, 0}},
        {"tiny offset from a huge line", {-0x1p1000, 0}, {0x1p1000, 0x1p-1000}, {0, 0}, {0x1p-1000, 0x1p1000}},
        // Beside the circle through the others by 2^-500 (outside) and by one unit in the last place (inside).
        {"on the circle but for a tiny part", {0x1p600, 0}, {0, 0x1p600}, {-0x1p600, 0}, {0x1p-500, -0x1p600}, -1},
        {"on the circle but for the last place", {0x1p600, 0}, {0, 0x1p600}, {-0x1p600, 0}, {0, -0x1.fffffffffffffp599},
         1},
        {"differences beyond the largest double", {huge, 0}, {-huge, tiny}, {huge / 2, 0}, {0, -huge}},
        {"the smallest steps", {tiny, 0}, {0, tiny}, {-tiny, 0}, {0, -tiny}},
        {"the smallest steps off a circle", {2 * tiny, 0}, {0, 2 * tiny}, {-2 * tiny, 0}, {tiny, -tiny}},
        {"the largest and the smallest", {huge, huge}, {-huge, huge}, {tiny, -tiny}, {-huge, -huge}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.side) {
            EXPECT_EQ(test::exactInCircle(c.a, c.b, c.c, c.d), *c.side);
        }
        expectSignsInEveryRole({c.a, c.b, c.c, c.d});
    }
}

}  // namespace
}  // namespace penloom
