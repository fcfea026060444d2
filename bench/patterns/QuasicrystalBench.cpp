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

}  // namespace
}  // namespace penloom
