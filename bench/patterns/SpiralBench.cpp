#include "Penloom/patterns/curves/SpiralConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest preset: twelve Archimedean arms, 43,212 points.
void spiralTwelveArms(benchmark::State& state) {
    SpiralConfig config;
    config.turns = 5;
    config.arms = 12;
    benchmarkOnA4(state, config);
}
BENCHMARK(spiralTwelveArms)->Unit(benchmark::kMillisecond);

// The most a document can ask: arms held to the cap.
void spiralAtTheArmCap(benchmark::State& state) {
    SpiralConfig config;
    config.arms = 1'000'000;
    benchmarkOnA4(state, config);
}
BENCHMARK(spiralAtTheArmCap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
