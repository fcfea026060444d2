#include "Penloom/engines/simulation/ContourFieldEngine.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest preset: warped noise, three noise sums of 2 + 2 + 3 octaves per sample on a 200-cell grid.
void contourFieldWarped(benchmark::State& state) {
    ContourFieldConfig config;
    config.source = ContourFieldSource::warpedPerlin;
    config.perlinFrequency = 1.6;
    config.perlinOctaves = 3;
    config.perlinPersistence = 0.55;
    config.levelCount = 14;
    config.levelDistribution = ContourLevelDistribution::quantile;
    config.gridResolution = 200;
    config.seed = 77;
    benchmarkOnA4(state, config);
}
BENCHMARK(contourFieldWarped)->Unit(benchmark::kMillisecond);

// The largest grid and the most octaves the engine takes.
void contourFieldAtCap(benchmark::State& state) {
    ContourFieldConfig config;
    config.source = ContourFieldSource::warpedPerlin;
    config.perlinOctaves = 8;
    config.gridResolution = ContourFieldEngine::kMaxGridResolution;
    benchmarkOnA4(state, config);
}
BENCHMARK(contourFieldAtCap)->Unit(benchmark::kMillisecond);

/// At the caps (the largest grid, the most octaves and levels), cancelled after `range(0)` percent of its drawing
/// time: the time from the cancel to the return.
void contourFieldCancelAtCaps(benchmark::State& state) {
    ContourFieldEngine engine;
    engine.source = ContourFieldSource::warpedPerlin;
    engine.perlinOctaves = 8;
    engine.levelCount = ContourFieldEngine::kMaxLevelCount;
    engine.gridResolution = ContourFieldEngine::kMaxGridResolution;
    benchmarkCancelWhileDrawing(state, engine);
}
BENCHMARK(contourFieldCancelAtCaps)
    ->DenseRange(10, 90, 20)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
