#include "Penloom/engines/tilings/TruchetEngine.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The preset with the most tiles: 60 diagonals across, built in parallel chunks.
void truchetDensestPreset(benchmark::State& state) {
    TruchetConfig config;
    config.tileType = TruchetTileType::diagonal;
    config.gridSize = 60;
    config.seed = 12;
    config.heightRatio = 0.7;
    benchmarkOnA4(state, config);
}
BENCHMARK(truchetDensestPreset)->Unit(benchmark::kMillisecond);

// Two cubics per tile and the widest grid of the cap.
void truchetQuarterCirclesAtTheCap(benchmark::State& state) {
    TruchetConfig config;
    config.gridSize = TruchetEngine::kMaxGridSize;
    benchmarkOnA4(state, config);
}
BENCHMARK(truchetQuarterCirclesAtTheCap)->Unit(benchmark::kMillisecond);

// The hexagonal grid is always built on one thread.
void truchetHexagonsDensestPreset(benchmark::State& state) {
    TruchetConfig config;
    config.tileType = TruchetTileType::hexagonal;
    config.gridSize = 30;
    config.seed = 2718;
    benchmarkOnA4(state, config);
}
BENCHMARK(truchetHexagonsDensestPreset)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
