/*
 * Times the tracing of ten contour levels through one grid of samples of a smooth height function.
 * The samples are computed once, before the timing.
 */
#include "Penloom/geometry/contours/MarchingSquares.h"

#include <benchmark/benchmark.h>

namespace penloom {
namespace {

// compare-contours.mjs traces the same samples at the same levels; change both together.
constexpr std::size_t kSamplesPerSide = 1000;
// Evenly spaced by 0.3 and symmetric about zero, within the bound of 1.75 that the amplitudes 1,
// 0.5 and 0.25 set on height().
constexpr double kLevels[] = {-1.35, -1.05, -0.75, -0.45, -0.15, 0.15, 0.45, 0.75, 1.05, 1.35};

double height(double x, double y) {
    return std::sin(x * 0.031) * std::cos(y * 0.027) + 0.5 * std::sin((x + 2 * y) * 0.013) +
           0.25 * std::sin(x * 0.11 - y * 0.07);
}

void marchingSquares(benchmark::State& state) {
    std::vector<double> samples;
    for (std::size_t y = 0; y < kSamplesPerSide; ++y)
        for (std::size_t x = 0; x < kSamplesPerSide; ++x)
            samples.push_back(height(static_cast<double>(x), static_cast<double>(y)));
    // 1000 samples span 999 cells, and the rectangle has the same size, so a cell measures 1 by 1.
    constexpr std::size_t kCells = kSamplesPerSide - 1;
    const SampleGrid grid{samples, kCells, kCells, {0, 0, kCells, kCells}};

    for (auto _ : state)
        for (const double level : kLevels)
            benchmark::DoNotOptimize(MarchingSquares::isolines(grid, level, platform::CancellationToken::never()));
}
BENCHMARK(marchingSquares)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
