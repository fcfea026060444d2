#include "Penloom/patterns/shapes/ConstantWidthConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest figure: the most nested copies of a petaled outline, each of 3600 arc points and its petals.
void constantWidthAtCap(benchmark::State& state) {
    ConstantWidthConfig config;
    config.type = ConstantWidthType::petaled;
    config.sidesIndex = 1;
    config.smoothing = 0.45;
    config.iterations = ConstantWidthConfig::kMaxIterations;
    benchmarkOnA4(state, config);
}
BENCHMARK(constantWidthAtCap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
