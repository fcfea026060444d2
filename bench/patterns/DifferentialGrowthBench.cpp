#include "Penloom/patterns/simulation/DifferentialGrowthConfig.h"
#include "bench/patterns/PatternBench.h"

// "Randomise" on differential growth is timed by `randomiseDraws/differentialGrowth/<type>` (RandomiseDrawBench.cpp):
//   PENLOOM_RANDOMISE_DRAWS=400 taskset -c 0-3 penloom-bench --benchmark_filter='randomiseDraws/differentialGrowth/'
// The slow draws grow to 1,200 to 2,100 nodes over 160 to 200 steps; nearly all their time is the force search, which
// the task pool's threads share from 4,096 entries searched a step on. On a machine whose processors are busy with
// other work the threads gain nothing, and the steps then run on the drawing's own thread, as on one processor.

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
