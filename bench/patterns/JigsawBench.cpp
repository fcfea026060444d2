#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The preset with the most pieces, as cuts and as the closed pieces that a fill asks for.
JigsawConfig densestPreset() {
    JigsawConfig config;
    config.columns = 14;
    config.rows = 20;
    config.tabSize = 0.09;
    config.jitter = 0.03;
    config.seed = 7;
    return config;
}

void jigsawDensestPresetCuts(benchmark::State& state) {
    benchmarkOnA4(state, densestPreset());
}
BENCHMARK(jigsawDensestPresetCuts)->Unit(benchmark::kMillisecond);

void jigsawDensestPresetClosedPieces(benchmark::State& state) {
    JigsawConfig config = densestPreset();
    config.emitClosedPieces = true;
    benchmarkOnA4(state, config);
}
BENCHMARK(jigsawDensestPresetClosedPieces)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
