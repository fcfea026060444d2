#include "Penloom/patterns/grids/WarpedGridConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The heaviest preset: a contour grid of 50 cells drifting in four steps, four noise samples a step.
void warpedGridContour(benchmark::State& state, std::int64_t cells, std::int64_t iterations) {
    WarpedGridConfig config;
    config.type = WarpedGridType::contour;
    config.falloff = FalloffType::linear;
    config.falloffAngle = 45;
    config.noiseScale = 2.5;
    config.amplitude = 0.8;
    config.cellCount = cells;
    config.iterations = iterations;
    config.clipToBounds = true;
    config.seed = 256;
    benchmarkOnA4(state, config);
}
BENCHMARK_CAPTURE(warpedGridContour, preset, 50, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(warpedGridContour, randomiseLimit, 80, 6)->Unit(benchmark::kMillisecond);

/// A smoothed, woven square grid.
void warpedGridTwill(benchmark::State& state) {
    WarpedGridConfig config;
    config.cellCount = 80;
    config.weaveKind = WarpedGridWeaveKind::twill;
    config.smoothLines = true;
    benchmarkOnA4(state, config);
}
BENCHMARK(warpedGridTwill)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
