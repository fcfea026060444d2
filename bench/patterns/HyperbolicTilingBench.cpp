#include "Penloom/patterns/tilings/HyperbolicTilingConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest preset: every one of the 1300 tiles with a nested outline, edges as arcs.
void hyperbolicTilingNestedOctagons(benchmark::State& state) {
    HyperbolicTilingConfig config;
    config.tilingType = HyperbolicTilingType::octagons83;
    config.decoration = HyperbolicDecoration::nested;
    config.layers = 6;
    benchmarkOnA4(state, config);
}
BENCHMARK(hyperbolicTilingNestedOctagons)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
