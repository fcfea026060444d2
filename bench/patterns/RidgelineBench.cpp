#include "Penloom/patterns/multiline/RidgelineConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest preset: 90 rows of 280 samples of five-octave ridged noise, hidden lines removed.
void ridgelineRidgedNoise(benchmark::State& state) {
    RidgelineConfig config;
    config.source = RidgelineSource::noise(NoiseStyle::ridged);
    config.seed = 19;
    config.rowCount = 90;
    config.sampleCount = 280;
    config.rowSpacingMM = 2.5;
    config.amplitudeMM = 45;
    config.rowCorrelation = 0.92;
    config.octaves = 5;
    config.horizontalScale = 3;
    benchmarkOnA4(state, config);
}
BENCHMARK(ridgelineRidgedNoise)->Unit(benchmark::kMillisecond);

// The rows at their caps: 1000 rows of 2000 samples of Perlin noise.
void ridgelineAtCaps(benchmark::State& state) {
    RidgelineConfig config;
    config.rowCount = RidgelineConfig::kMaxRowCount;
    config.sampleCount = RidgelineConfig::kMaxSampleCount;
    config.rowSpacingMM = 0.3;
    benchmarkOnA4(state, config);
}
BENCHMARK(ridgelineAtCaps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
