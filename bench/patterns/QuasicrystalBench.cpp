#include "Penloom/engines/multiline/QuasicrystalEngine.h"
#include "Penloom/patterns/multiline/QuasicrystalConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest preset: twelve waves over a grid of 360 cells.
void quasicrystalTwelveWaves(benchmark::State& state) {
    QuasicrystalConfig config;
    config.symmetry = 12;
    config.frequency = 16;
    config.contourLevels = 10;
    config.seed = 7;
    config.gridResolution = 360;
    config.minPolylineLengthMM = 1;
    config.simplifyToleranceMM = 0.1;
    config.levelIndexRange = platform::ClosedRange<int>{3, 6};
    benchmarkOnA4(state, config);
}
BENCHMARK(quasicrystalTwelveWaves)->Unit(benchmark::kMillisecond);

/// At every cap, cancelled after `range(0)` percent of its drawing time: the time from the cancel to the return.
void quasicrystalCancelAtCaps(benchmark::State& state) {
    QuasicrystalEngine engine;
    engine.symmetry = QuasicrystalEngine::kMaxSymmetry;
    engine.contourLevels = QuasicrystalEngine::kMaxContourLevels;
    engine.gridResolution = QuasicrystalEngine::kMaxGridResolution;
    benchmarkCancelWhileDrawing(state, engine);
}
BENCHMARK(quasicrystalCancelAtCaps)
    ->Arg(5)
    ->Arg(25)
    ->Arg(50)
    ->Arg(75)
    ->Arg(95)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
