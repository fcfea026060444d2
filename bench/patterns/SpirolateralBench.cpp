#include "Penloom/patterns/curves/SpirolateralConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// 360 cycles of 37 segments: the walk stops at its point cap.
void spirolateralAtPointCap(benchmark::State& state) {
    SpirolateralConfig config;
    config.order = 37;
    config.angleDegrees = 1;
    config.reversalCount = 0;
    benchmarkOnA4(state, config);
}
BENCHMARK(spirolateralAtPointCap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
