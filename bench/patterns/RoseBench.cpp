#include "Penloom/patterns/curves/RoseConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest preset: a woven rose with its curve beneath, 2163 points.
void roseWovenWithCurve(benchmark::State& state) {
    RoseConfig config;
    config.parameterMode = ParameterMode::formula;
    config.formulaPetalCount = 6;
    config.formulaMaurerStep = 71;
    config.showRoseCurve = true;
    benchmarkOnA4(state, config);
}
BENCHMARK(roseWovenWithCurve)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
