#include "Penloom/patterns/generative/LSystemConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest preset: a stochastic fern of six passes, with skewed turns.
void lSystemSkewedFern(benchmark::State& state) {
    LSystemConfig config;
    config.type = LSystemType::fern;
    config.iterations = 6;
    config.angle = 22.5;
    config.skew = -4;
    config.seed = 31;
    benchmarkOnA4(state, config);
}
BENCHMARK(lSystemSkewedFern)->Unit(benchmark::kMillisecond);

// A tree at its cap of five passes.
void lSystemTreeAtCap(benchmark::State& state) {
    LSystemConfig config;
    config.type = LSystemType::tree;
    config.iterations = 5;
    config.angle = 25;
    benchmarkOnA4(state, config);
}
BENCHMARK(lSystemTreeAtCap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
