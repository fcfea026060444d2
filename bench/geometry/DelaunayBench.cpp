#include "Penloom/geometry/triangulation/DelaunayTriangulation.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace penloom {
namespace {

// compare-delaunay.mjs triangulates the same points; change both together.
constexpr std::size_t kPointCount = 100'000;
constexpr double kSide = 1000;

/// Points from a 32-bit linear congruential generator, which the script repeats exactly.
std::vector<platform::Point> benchmarkPoints() {
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return double(state) / 4294967296.0 * kSide;
    };
    std::vector<platform::Point> points(kPointCount);
    for (platform::Point& point : points) {
        point.x = next();
        point.y = next();
    }
    return points;
}

void delaunayTriangulation(benchmark::State& state) {
    const std::vector<platform::Point> points = benchmarkPoints();
    std::size_t triangles = 0;
    for (auto _ : state)
        triangles =
            DelaunayTriangulation::triangulate(points, {0, 0, kSide, kSide}, platform::CancellationToken::never())
                .size();
    state.counters["triangles"] = double(triangles);
}
BENCHMARK(delaunayTriangulation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
