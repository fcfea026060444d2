#include "Penloom/patterns/points/SparkleConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The preset with the most segments: every cell drawn, five outlines of five points each.
void sparkleFiveRings(benchmark::State& state) {
    SparkleConfig config;
    config.columns = 6;
    config.rows = 8;
    config.density = 0.9;
    config.gap = 0.5;
    config.sharpness = 0.45;
    config.rings = 4;
    config.sizeVariation = 0.2;
    config.pointsMin = config.pointsMax = 5;
    config.seed = 3;
    benchmarkOnA4(state, config);
}
BENCHMARK(sparkleFiveRings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
