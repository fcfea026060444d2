#include "Penloom/geometry/triangulation/DelaunayTriangulation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace penloom {
namespace {

// compare-delaunay.mjs triangulates the same points; change both together. Its medians of CPU time on 4 cores
// (taskset -c 0-3, Release, a loaded machine), ours against delaunator 5.1:
//   100k uniform          83 ms against   81 ms      1M uniform              0.88 s against 1.31 s
//   10k collinear        2.1 ms against   18 ms      10k on a circle          15 ms against  4.8 ms
//   grid row by row      0.88 s against 0.83 s      grid shuffled           1.35 s against 2.03 s
// Before the spatially sorted insertion: 100k uniform 0.83 s, 10k collinear 24.9 s, the grid row by row over
// 15 minutes.
constexpr double kSide = 1000;

/// Points from a 32-bit linear congruential generator, which the script repeats exactly.
std::vector<platform::Point> uniformPoints(std::size_t count) {
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return double(state) / 4294967296.0 * kSide;
    };
    std::vector<platform::Point> points(count);
    for (platform::Point& point : points) {
        point.x = next();
        point.y = next();
    }
    return points;
}

std::vector<platform::Point> collinearPoints(std::size_t count) {
    std::vector<platform::Point> points;
    for (std::size_t i = 0; i < count; ++i)
        points.push_back({double(i) * kSide / double(count), double(i) * kSide / double(2 * count)});
    return points;
}

std::vector<platform::Point> pointsOnACircle(std::size_t count) {
    std::vector<platform::Point> points;
    for (std::size_t i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * double(i) / double(count);
        points.push_back({kSide / 2 * (1 + std::cos(angle)), kSide / 2 * (1 + std::sin(angle))});
    }
    return points;
}

/// A grid of whole numbers, row by row.
std::vector<platform::Point> gridPoints(std::size_t side) {
    std::vector<platform::Point> points;
    for (std::size_t row = 0; row < side; ++row)
        for (std::size_t column = 0; column < side; ++column)
            points.push_back({double(column), double(row)});
    return points;
}

std::vector<platform::Point> shuffledGridPoints(std::size_t side) {
    std::vector<platform::Point> points = gridPoints(side);
    std::ranges::shuffle(points, std::mt19937_64(1));
    return points;
}

void triangulate(benchmark::State& state, const std::vector<platform::Point>& points) {
    const platform::Rect rect{0, 0, kSide, kSide};
    std::size_t triangles = 0;
    for (auto _ : state)
        triangles = DelaunayTriangulation::triangulate(points, rect, platform::CancellationToken::never()).size();
    state.counters["triangles"] = double(triangles);
}

void delaunayTriangulation(benchmark::State& state) {
    triangulate(state, uniformPoints(std::size_t(state.range(0))));
}
BENCHMARK(delaunayTriangulation)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

/// The uniform points times 2^exponent, where the double estimates' products underflow or overflow, so the
/// predicates estimate again on scaled differences. Medians of CPU time on 4 cores (as above): 117, 94, 55 and 72 ms
/// for 2^-700, 2^-300, 2^250 and 2^500, against 65 ms unscaled; while the exact stage multiplied raw doubles, 2^-300,
/// 2^250 and 2^500 took 60 s each and gave 199,978 triangles in place of 199,963, and 2^-700 gave none.
void delaunayTriangulationScaled(benchmark::State& state) {
    std::vector<platform::Point> points = uniformPoints(100'000);
    for (platform::Point& point : points)
        point = {std::ldexp(point.x, int(state.range(0))), std::ldexp(point.y, int(state.range(0)))};
    triangulate(state, points);
}
BENCHMARK(delaunayTriangulationScaled)->Arg(-700)->Arg(-300)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

// Sets where every point lies on a line or a circle with others.
BENCHMARK_CAPTURE(triangulate, collinear10k, collinearPoints(10'000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulate, circle10k, pointsOnACircle(10'000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulate, gridRowByRow1000x1000, gridPoints(1000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulate, gridShuffled1000x1000, shuffledGridPoints(1000))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
