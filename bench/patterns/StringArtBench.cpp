/*
 * Times one string-art configuration of 1000 points through the shared A4 helper; fields not
 * assigned keep the config's defaults.
 */
#include "Penloom/patterns/curves/StringArtConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The inspector's most points.
void stringArtAtMostPoints(benchmark::State& state) {
    StringArtConfig config;
    config.points = 1000;
    config.shape = 17.5;
    benchmarkOnA4(state, config);
}
BENCHMARK(stringArtAtMostPoints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
