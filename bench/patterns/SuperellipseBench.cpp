/*
 * Times one superellipse configuration with 20 iterations and a decay of 0.9 through the shared A4
 * helper, reporting milliseconds as its single benchmark.
 */
#include "Penloom/patterns/shapes/SuperellipseConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The inspector's most copies.
void superellipseAtMostCopies(benchmark::State& state) {
    SuperellipseConfig config;
    config.shape = 3.5;
    config.proportion = 1.5;
    config.iterations = 20;
    config.decay = 0.9;
    benchmarkOnA4(state, config);
}
BENCHMARK(superellipseAtMostCopies)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
