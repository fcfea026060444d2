#include "Penloom/patterns/curves/SonaConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest preset: a woven 7 × 7 figure whose single-line search tries up to 160 arrangements.
void sonaSingleLineLoopsPreset(benchmark::State& state) {
    SonaConfig config;
    config.style = SonaStyle::loops;
    config.columns = 7;
    config.rows = 7;
    config.complexity = 10;
    config.singleLine = true;
    config.dotSize = 0.3;
    config.seed = 3;
    benchmarkOnA4(state, config);
}
BENCHMARK(sonaSingleLineLoopsPreset)->Unit(benchmark::kMillisecond);

// The sliders' largest grid, fully rounded: six corner-cutting passes.
void sonaLargestRoundCrossings(benchmark::State& state) {
    SonaConfig config;
    config.columns = 16;
    config.rows = 16;
    config.complexity = 24;
    config.singleLine = true;
    config.roundness = 1;
    benchmarkOnA4(state, config);
}
BENCHMARK(sonaLargestRoundCrossings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
