#include "Penloom/patterns/tilings/TessellationConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The hidden-line weave on A4 at the inspector's default and smallest tiles, square and turned, and at the smallest
/// tile that Randomise draws.
void cubeWeave(benchmark::State& state, double tileSizeMM, double rotation) {
    TessellationConfig config;
    config.type = TessellationType::cubeWeave;
    config.tileSizeMM = tileSizeMM;
    config.rotation = rotation;
    benchmarkOnA4(state, config);
}
BENCHMARK_CAPTURE(cubeWeave, tile12mm, 12, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cubeWeave, tile12mmTurned45, 12, 45)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cubeWeave, tile8mm, 8, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cubeWeave, tile2mm, 2, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cubeWeave, tile2mmTurned45, 2, 45)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
