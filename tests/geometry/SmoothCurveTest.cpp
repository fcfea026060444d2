#include "Penloom/geometry/SmoothCurve.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace penloom {
namespace {

using platform::Path;
using platform::Point;

TEST(SmoothCurveTest, AClosedCurveTakesEachSpansNeighboursAroundTheLoop) {
    // Each span from point i to i + 1 is shaped by points i − 1 and i + 2, counted around the loop, down to two points
    // where a span's neighbours are its own ends.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> coordinate(-50, 50);
    for (const std::size_t count : {2U, 3U, 4U, 7U}) {
        std::vector<Point> points(count);
        for (Point& point : points)
            point = {coordinate(random), coordinate(random)};
        Path expected;
        expected.moveTo(points.front());
        for (std::size_t i = 0; i < count; ++i) {
            const Point before = points[(i + count - 1) % count];
            const Point from = points[i];
            const Point to = points[(i + 1) % count];
            const Point after = points[(i + 2) % count];
            expected.cubicTo(from + (to - before) / 6, to - (after - from) / 6, to);
        }
        expected.close();
        Path path;
        addClosedSmoothCurve(points, path);
        EXPECT_EQ(path, expected) << count << " points";
    }
}

TEST(SmoothCurveTest, ControlPointsAreTheScalarFormulasBitForBit) {
    // Both coordinates of a control point are worked out side by side: each must be the scalar formula's own double,
    // through differences that round, overflow, lose the sign of zero or hold no number.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::vector<Point> lines[] = {
        {{0.1, 0.7}, {1.3, 2.9}, {-4.4, 0.01}, {7.77, 3.14159}, {0.3, 0.3}},
        {{-0.0, 0.0}, {0.0, -0.0}, {-0.0, -0.0}, {0.0, 0.0}},
        {{1e308, -1e308}, {-1e308, 1e308}, {1e308, 1e308}},
        {{5e-324, 1e-310}, {-5e-324, 3e-310}, {1e-320, -2e-310}},
        {{0, 0}, {std::nan(""), 1}, {2, kInfinity}, {3, -kInfinity}, {4, 4}},
    };
    const auto bits = [](const Path& path) {
        std::vector<std::uint64_t> words;
        for (const Point p : path.points()) {
            words.push_back(std::bit_cast<std::uint64_t>(p.x));
            words.push_back(std::bit_cast<std::uint64_t>(p.y));
        }
        return words;
    };
    const auto span = [](Point before, Point from, Point to, Point after, Path& path) {
        path.cubicTo(from + (to - before) / 6, to - (after - from) / 6, to);
    };
    for (std::size_t n = 0; n < std::size(lines); ++n) {
        const std::vector<Point>& points = lines[n];
        const std::size_t count = points.size();
        Path open, closed, expectedOpen, expectedClosed;
        addSmoothCurve(points, open);
        addClosedSmoothCurve(points, closed);
        expectedOpen.moveTo(points.front());
        for (std::size_t i = 0; i + 1 < count; ++i)
            span(points[i == 0 ? 0 : i - 1], points[i], points[i + 1], points[std::min(i + 2, count - 1)],
                 expectedOpen);
        expectedClosed.moveTo(points.front());
        for (std::size_t i = 0; i < count; ++i)
            span(points[(i + count - 1) % count], points[i], points[(i + 1) % count], points[(i + 2) % count],
                 expectedClosed);
        expectedClosed.close();
        EXPECT_EQ(bits(open), bits(expectedOpen)) << "line " << n;
        EXPECT_EQ(bits(closed), bits(expectedClosed)) << "line " << n;
    }
}

}  // namespace
}  // namespace penloom
