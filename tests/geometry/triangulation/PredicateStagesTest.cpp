#include "Penloom/geometry/triangulation/Predicates.h"
#include "tests/geometry/triangulation/ExactPointSet.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace penloom {
namespace {

using platform::Point;

/// The orientation, through the estimate and past it, against the whole-number reference; true when zero.
bool expectOrientationAsTheReference(Point a, Point b, Point c) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << '(' << a.x << ", " << a.y << ") (" << b.x << ", " << b.y
                                    << ") (" << c.x << ", " << c.y << ')');
    const int turn = test::exactOrientation(a, b, c);
    EXPECT_EQ(orientation(a, b, c), turn);
    EXPECT_EQ(predicates::orientationBeyondEstimate(a, b, c), turn);
    return turn == 0;
}

/// The in-circle sign of each three points of `p` (turned counter-clockwise) and the fourth, through the estimate and
/// past it, against the whole-number reference.
void expectCircleSignsAsTheReference(const std::array<Point, 4>& p) {
    for (std::size_t first = 0; first < 4; ++first) {
        Point a = p[first], b = p[(first + 1) % 4], c = p[(first + 2) % 4];
        const Point d = p[(first + 3) % 4];
        const int turn = test::exactOrientation(a, b, c);
        if (turn == 0)
            continue;
        if (turn < 0)
            std::swap(b, c);
        SCOPED_TRACE(testing::Message() << std::hexfloat << '(' << a.x << ", " << a.y << ") (" << b.x << ", " << b.y
                                        << ") (" << c.x << ", " << c.y << ") (" << d.x << ", " << d.y << ')');
        const int circle = test::exactInCircle(a, b, c, d);
        EXPECT_EQ(inCircle(a, b, c, d), circle);
        EXPECT_EQ(predicates::inCircleBeyondEstimate(a, b, c, d), circle);
    }
}

TEST(PredicateStagesTest, OrientationIsExactWhateverTheSpanOfTheCoordinatesBits) {
    // Points on lines through the origin of slope ±2^k, or on a vertical line, exactly or nudged by a unit in the last
    // place; their coordinates' bits span from 20 to 300 places between the lowest set bit and the highest, on both
    // sides of the widths that 64- and 128-bit whole numbers carry with their products.
    std::mt19937_64 words(29);
    std::uniform_real_distribution<double> unit(1, 2);
    const auto sign = [&] { return words() % 2 ? 1.0 : -1.0; };
    int collinear = 0;
    for (const int span : {20, 53, 60, 61, 62, 63, 100, 123, 124, 125, 126, 200, 300}) {
        SCOPED_TRACE(span);
        for (int trial = 0; trial < 300; ++trial) {
            const int lowest = int(words() % 80) - 40;
            const int slope = int(words() % 3);
            // The lowest bit of the set at 2^lowest (an odd mantissa there), the highest about `span` places above.
            const double small = std::ldexp(double((words() >> 11) | 1), lowest) * sign();
            const double large = std::ldexp(unit(words), lowest + span - slope) * sign();
            const double middle = std::ldexp(unit(words), lowest + int(words() % std::uint64_t(span - slope))) * sign();
            const double factor = std::ldexp(words() % 2 ? 1.0 : -1.0, slope);
            std::array<Point, 3> p{{{small, small * factor}, {middle, middle * factor}, {large, large * factor}}};
            if (trial % 3 == 1)  // a vertical line instead
                p = {{{large, small}, {large, middle}, {large, -large}}};
            if (trial % 5 == 2)  // both ends of the span on both sides, so that differences take a bit more
                p[1] = {-std::nextafter(large, 0.0), -std::nextafter(large, 0.0) * factor};
            if (trial % 2 == 0) {
                double& nudged = trial % 4 == 0 ? p[words() % 3].x : p[words() % 3].y;
                nudged = std::nextafter(nudged, words() % 2 ? INFINITY : -INFINITY);
            }
            collinear += expectOrientationAsTheReference(p[0], p[1], p[2]);
            expectOrientationAsTheReference(p[2], p[0], p[1]);
            expectOrientationAsTheReference(p[1], p[0], p[2]);
        }
    }
    EXPECT_GT(collinear, 1000);  // the exact zeros, which no estimate can tell
}

TEST(PredicateStagesTest, InCircleIsExactAtEachStageOfPrecision) {
    // The unit circle through (1, 0), (0, 1), (−1, 0) and a fourth point whose distance from it is chosen: the sign
    // is sure to a rounded estimate only when far enough; nearer, the differences' rounding errors must be added to
    // their exactly multiplied parts, and nearer still (or on the circle) everything multiplied exactly. Rectangles lie
    // on their circles: with differences exact in doubles, or with bits too far apart for that.
    const double y26 = 0x1p-26;
    const struct {
        const char* name;
        std::array<Point, 4> points;
    } cases[] = {
        {"outside by 2^-80", {{{1, 0}, {0, 1}, {-1, 0}, {0x1p-40 + 0x1p-92, -1}}}},
        {"outside by 2^-120", {{{1, 0}, {0, 1}, {-1, 0}, {0x1p-60 + 0x1p-112, -1}}}},
        {"inside by 2^-81", {{{1, 0}, {0, 1}, {-1, 0}, {1 - 0x1p-53, -(y26 - 0x1p-56)}}}},
        {"inside by 2^-105", {{{1, 0}, {0, 1}, {-1, 0}, {1 - 0x1p-53, -(y26 - 0x1p-79)}}}},
        {"outside by 2^-106", {{{1, 0}, {0, 1}, {-1, 0}, {1 - 0x1p-53, -y26}}}},
        {"rectangle of fractions", {{{0.5, 0.25}, {1.5, 0.25}, {1.5, 0.75}, {0.5, 0.75}}}},
        {"rectangle of far bits", {{{0x1p-60, 0x1p-60}, {1, 0x1p-60}, {1, 1}, {0x1p-60, 1}}}},
        {"rectangle nudged", {{{0x1p-60, 0x1p-60}, {1, 0x1p-60}, {1, 1}, {0x1p-60 + 0x1p-112, 1}}}},
    };
    for (const auto& [name, points] : cases) {
        // Moved by a power of two, which keeps every sign: where doubles multiply without underflow, and beyond.
        for (const int exponent : {0, 60, -100, -500, 400}) {
            SCOPED_TRACE(testing::Message() << name << " times 2^" << exponent);
            std::array<Point, 4> moved = points;
            for (Point& p : moved)
                p = {std::ldexp(p.x, exponent), std::ldexp(p.y, exponent)};
            expectCircleSignsAsTheReference(moved);
        }
    }
    // Rectangles of far bits, each corner a few units of its lowest bit off: mostly one side of the circle or the
    // other by far less than a rounded estimate can see.
    std::mt19937_64 words(31);
    for (int trial = 0; trial < 400; ++trial) {
        const double low = std::ldexp(1.0, -int(words() % 60) - 20);
        const double high = std::ldexp(1.0 + double(words() % 1024) / 1024, int(words() % 20));
        std::array<Point, 4> corners{{{low, low}, {high, low}, {high, high}, {low, high}}};
        for (Point& corner : corners) {
            corner.x += double(int(words() % 5) - 2) * low * 0x1p-52;
            corner.y += double(int(words() % 5) - 2) * low * 0x1p-52;
        }
        expectCircleSignsAsTheReference(corners);
    }
}

}  // namespace
}  // namespace penloom
