#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The densest preset: 12 × 17 cells, nine in ten drawn.
void doodlesDenseSheet(benchmark::State& state) {
    DoodlesConfig config;
    config.columns = 12;
    config.rows = 17;
    config.density = 0.9;
    config.gap = 0.3;
    config.angle = 0;
    config.sizeVariation = 0.2;
    config.seed = 99;
    benchmarkOnA4(state, config);
}
BENCHMARK(doodlesDenseSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
