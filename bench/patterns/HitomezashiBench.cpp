#include "Penloom/patterns/tilings/HitomezashiConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The densest preset: 64 columns and about 93 rows of random stitches.
void hitomezashiDensestPreset(benchmark::State& state) {
    HitomezashiConfig config;
    config.type = HitomezashiType::random;
    config.density = 64;
    config.seed = 4242;
    benchmarkOnA4(state, config);
}
BENCHMARK(hitomezashiDensestPreset)->Unit(benchmark::kMillisecond);

// The slider's densest grid.
void hitomezashiDensestSlider(benchmark::State& state) {
    HitomezashiConfig config;
    config.type = HitomezashiType::thueMorse;
    config.density = 200;
    benchmarkOnA4(state, config);
}
BENCHMARK(hitomezashiDensestSlider)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
