/*
 * Times one harmonograph configuration on the A4 area at two spins, so that the two rows differ in
 * nothing but spin.
 */
#include "Penloom/patterns/curves/HarmonographConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

void harmonographAtCap(benchmark::State& state, double spin) {
    HarmonographConfig config;
    config.shapeIndex = 8;
    config.passes = 200;
    config.decay = 0.05;
    config.blend = 0.5;
    config.spin = spin;
    benchmarkOnA4(state, config);
}
// The last argument is passed on as `spin`.
BENCHMARK_CAPTURE(harmonographAtCap, still, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(harmonographAtCap, spinning, 1.0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
