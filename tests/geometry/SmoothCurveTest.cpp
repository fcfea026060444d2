#include "Penloom/geometry/SmoothCurve.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace penloom
