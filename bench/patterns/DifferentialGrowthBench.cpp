#include "Penloom/patterns/simulation/DifferentialGrowthConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest presets: the finest growth, which reaches the node budget, and several seeds at the step cap.
void differentialGrowthFine(benchmark::State& state) {
    DifferentialGrowthConfig config;
    config.iterations = DifferentialGrowthConfig::kMaxIterations;
    config.seed = 31;
    config.seedNodeCount = 20;
    config.seedSize = 0.1;
    config.complexity = 0.8;
    config.branching = 0.3;
    benchmarkOnA4(state, config);
}
BENCHMARK(differentialGrowthFine)->Unit(benchmark::kMillisecond);

void differentialGrowthSeveralSeeds(benchmark::State& state) {
    DifferentialGrowthConfig config;
    config.type = DifferentialGrowthType::multipleSeeds;
    config.iterations = DifferentialGrowthConfig::kMaxIterations;
    config.seed = 57;
    config.seedNodeCount = 14;
    config.seedCount = 3;
    config.seedSize = 0.22;
    config.complexity = 0.75;
    config.branching = 0.25;
    benchmarkOnA4(state, config);
}
BENCHMARK(differentialGrowthSeveralSeeds)->Unit(benchmark::kMillisecond);

// Among the slowest Randomise draws: fine edges with a wide reach, so each node has many neighbours.
void differentialGrowthWideReach(benchmark::State& state) {
    DifferentialGrowthConfig config;
    config.iterations = DifferentialGrowthConfig::kMaxIterations;
    config.seed = 188;
    config.seedNodeCount = 20;
    config.seedSize = 0.19;
    config.complexity = 0.65;
    config.branching = 0.82;
    benchmarkOnA4(state, config);
}
BENCHMARK(differentialGrowthWideReach)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
