#include "Penloom/patterns/simulation/AttractorConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest preset: thomas, isometric, 20000 steps with a sine per coordinate.
void attractorThomas(benchmark::State& state) {
    AttractorConfig config;
    config.type = AttractorType::thomas;
    config.projection = AttractorProjection::isometric;
    config.detail = 20000;
    config.variation = 10;
    benchmarkOnA4(state, config);
}
BENCHMARK(attractorThomas)->Unit(benchmark::kMillisecond);

// The most steps the engine takes.
void attractorAtCap(benchmark::State& state) {
    AttractorConfig config;
    config.type = AttractorType::chen;
    config.detail = AttractorConfig::kStepCounts.upper;
    benchmarkOnA4(state, config);
}
BENCHMARK(attractorAtCap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
