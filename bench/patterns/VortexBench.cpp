#include "Penloom/patterns/curves/VortexConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The least twist shrinks the edges slowest; curved edges and the return walk multiply the points.
void vortexSlowestShrinkCurvedBothWays(benchmark::State& state) {
    VortexConfig config;
    config.twistDegrees = 0.2;
    config.curve = 0.5;
    config.swayDegrees = 6;
    config.doubleReturn = true;
    benchmarkOnA4(state, config);
}
BENCHMARK(vortexSlowestShrinkCurvedBothWays)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
