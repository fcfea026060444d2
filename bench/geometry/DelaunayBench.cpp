#include "Penloom/geometry/triangulation/DelaunayTriangulation.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace penloom {
namespace {

// compare-delaunay.mjs triangulates the same points; change both together. Its medians of CPU time on 4 cores
// (taskset -c 11-14, Release, load about 2 to 7), ours against delaunator 5.1 warmed up:
//   100k uniform          52 ms against   73 ms      1M uniform              0.63 s against 1.48 s
//   100k clustered        50 ms against   80 ms      1M clustered            0.63 s against 1.33 s
//   100k magnitudes       58 ms against   86 ms      grid row by row         0.68 s against 0.96 s
//   grid shuffled       0.76 s against 1.68 s      10k, 160k collinear   0.3, 4.4 ms against 0.4, 8.3 ms
//   40k, 160k fan         14, 56 ms against 17, 66 ms   10k, 100k circle   4.2, 42 ms against 7.4, 375 ms
//   the circles shuffled  4.2, 42 ms against 11, 1565 ms
//   2500, 10k, 40k uniform, rounded as at 2^-1040: 1.0, 4.6, 19 ms against 1.1, 5.7, 26 ms
//   the same at 2^-1040 (subnormal): 1.1, 4.8, 20 ms, where delaunator gives no triangles
// Before the exact signs took whole numbers, extended precision and staged expansions, large sets scaled exactly
// and walks started beside a near point on the curve: 100k magnitudes 122 ms, 160k collinear 26 ms, 160k fan
// 191 ms, 10k circle 14 ms, and the subnormal sets 7.0, 44 and 310 ms. Before the spatially sorted insertion:
// 100k uniform 0.83 s, 10k collinear 24.9 s, the grid row by row over 15 minutes.
constexpr double kSide = 1000;

/// A 32-bit linear congruential generator, which the script repeats exactly: values in [0, 1) with 32 bits.
class ScriptGenerator {
public:
    explicit ScriptGenerator(std::uint32_t seed) : state_(seed) {}
    double next() noexcept {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_) / 4294967296.0;
    }
    std::uint32_t nextWord() noexcept {
        state_ = state_ * 1664525u + 1013904223u;
        return state_;
    }

private:
    std::uint32_t state_;
};

std::vector<platform::Point> uniformPoints(std::size_t count) {
    ScriptGenerator generator(12345);
    std::vector<platform::Point> points(count);
    for (platform::Point& point : points) {
        point.x = generator.next() * kSide;
        point.y = generator.next() * kSide;
    }
    return points;
}

/// Points around `clusters` centres, each offset by a sum of four uniform values (nearly normal, 10 wide).
std::vector<platform::Point> clusteredPoints(std::size_t count, std::size_t clusters) {
    ScriptGenerator generator(777);
    std::vector<platform::Point> centres(clusters);
    for (platform::Point& centre : centres)
        centre = {generator.next() * kSide, generator.next() * kSide};
    const auto offset = [&] {
        const double a = generator.next(), b = generator.next(), c = generator.next(), d = generator.next();
        return (a + b + c + d - 2) * 10;
    };
    std::vector<platform::Point> points(count);
    for (platform::Point& point : points) {
        const platform::Point centre = centres[std::size_t(generator.next() * double(clusters))];
        const double dx = offset();
        point = {centre.x + dx, centre.y + offset()};
    }
    return points;
}

/// Points around the origin at 40 magnitudes: each in a square of side 1000 / 2^k for k in 0 … 39.
std::vector<platform::Point> mixedMagnitudePoints(std::size_t count) {
    ScriptGenerator generator(4242);
    std::vector<platform::Point> points(count);
    for (platform::Point& point : points) {
        const double scale = std::ldexp(1.0, -int(generator.nextWord() % 40));
        const double x = (generator.next() - 0.5) * scale * kSide;
        point = {x, (generator.next() - 0.5) * scale * kSide};
    }
    return points;
}

/// The script's Fisher–Yates shuffle.
void shuffle(std::vector<platform::Point>& points) {
    ScriptGenerator generator(1);
    for (std::size_t i = points.size(); i-- > 1;)
        std::swap(points[i], points[generator.nextWord() % (i + 1)]);
}

std::vector<platform::Point> collinearPoints(std::size_t count) {
    std::vector<platform::Point> points;
    for (std::size_t i = 0; i < count; ++i)
        points.push_back({double(i) * kSide / double(count), double(i) * kSide / double(2 * count)});
    return points;
}

/// Collinear points and one beside their line: a fan of triangles.
std::vector<platform::Point> fanPoints(std::size_t count) {
    std::vector<platform::Point> points = collinearPoints(count - 1);
    points.push_back({kSide / 4, kSide / 2});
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

std::vector<platform::Point> shuffledPointsOnACircle(std::size_t count) {
    std::vector<platform::Point> points = pointsOnACircle(count);
    shuffle(points);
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
    shuffle(points);
    return points;
}

void triangulate(benchmark::State& state, const std::vector<platform::Point>& points) {
    const platform::Rect rect{0, 0, kSide, kSide};
    std::size_t triangles = 0;
    for (auto _ : state)
        triangles = DelaunayTriangulation::triangulate(points, rect, platform::CancellationToken::never()).size();
    state.counters["triangles"] = double(triangles);
}

/// The set is made when its benchmark runs, not when the program starts.
template <typename MakePoints>
void triangulateSet(benchmark::State& state, MakePoints makePoints) {
    triangulate(state, makePoints());
}

void delaunayTriangulation(benchmark::State& state) {
    triangulate(state, uniformPoints(std::size_t(state.range(0))));
}
BENCHMARK(delaunayTriangulation)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

/// The uniform points times 2^exponent, where the double estimates' products underflow or overflow, so the
/// predicates would estimate again on scaled differences; the triangulation scales such sets into [1, 2) exactly
/// first. Medians of CPU time on 4 cores (as above): 44, 44, 43 and 43 ms for 2^-700, 2^-300, 2^250 and 2^500
/// (49 ms unscaled, run first, with fresh memory); before that scaling 120, 93, 55 and 71 ms; while the exact stage
/// multiplied raw doubles, 2^-300, 2^250 and 2^500 took 60 s each and gave 199,978 triangles in place of 199,963,
/// and 2^-700 gave none.
void delaunayTriangulationScaled(benchmark::State& state) {
    std::vector<platform::Point> points = uniformPoints(100'000);
    for (platform::Point& point : points)
        point = {std::ldexp(point.x, int(state.range(0))), std::ldexp(point.y, int(state.range(0)))};
    triangulate(state, points);
}
BENCHMARK(delaunayTriangulationScaled)->Arg(-700)->Arg(-300)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

/// The first uniform points times 2^-1040, all subnormal (below 2^-1030, some 44 bits each), then times
/// 2^(1040 + exponent): at exponent 0 the same set near the unit scale, with the same triangles.
void delaunayTriangulationSubnormal(benchmark::State& state) {
    std::vector<platform::Point> points = uniformPoints(std::size_t(state.range(0)));
    const int exponent = int(state.range(1));
    for (platform::Point& point : points) {
        point = {std::ldexp(point.x, -1040), std::ldexp(point.y, -1040)};
        point = {std::ldexp(point.x, 1040 + exponent), std::ldexp(point.y, 1040 + exponent)};
    }
    triangulate(state, points);
}
BENCHMARK(delaunayTriangulationSubnormal)
    ->ArgsProduct({{2'500, 10'000, 40'000}, {-1040, 0}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(triangulateSet, clustered100k, [] { return clusteredPoints(100'000, 20); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulateSet, clustered1M, [] { return clusteredPoints(1'000'000, 200); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulateSet, mixedMagnitudes100k, [] { return mixedMagnitudePoints(100'000); })
    ->Unit(benchmark::kMillisecond);

// Sets where every point lies on a line or a circle with others.
BENCHMARK_CAPTURE(triangulateSet, collinear10k, [] { return collinearPoints(10'000); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulateSet, collinear40k, [] { return collinearPoints(40'000); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulateSet, collinear160k, [] { return collinearPoints(160'000); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulateSet, fan40k, [] { return fanPoints(40'000); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulateSet, fan160k, [] { return fanPoints(160'000); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulateSet, circle10k, [] { return pointsOnACircle(10'000); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulateSet, circle100k, [] { return pointsOnACircle(100'000); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulateSet, circleShuffled10k, [] { return shuffledPointsOnACircle(10'000); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulateSet, circleShuffled100k, [] { return shuffledPointsOnACircle(100'000); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulateSet, gridRowByRow1000x1000, [] { return gridPoints(1000); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(triangulateSet, gridShuffled1000x1000, [] { return shuffledGridPoints(1000); })
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
