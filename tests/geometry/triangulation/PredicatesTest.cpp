#include "Penloom/geometry/triangulation/Predicates.h"

#include <gtest/gtest.h>

#include <random>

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

}  // namespace
}  // namespace penloom
