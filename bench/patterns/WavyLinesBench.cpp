#include "Penloom/patterns/lines/WavyLinesConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The heaviest preset: 250 lines of 320 samples, each smoothed by a 13-weight kernel.
void wavyLinesDense(benchmark::State& state) {
    WavyLinesConfig config;
    config.lineCount = 250;
    config.sampleCount = 320;
    config.amplitudeMM = 8;
    config.frequency = 4;
    config.flow = 9;
    config.octaves = 2;
    config.seed = 1234;
    benchmarkOnA4(state, config);
}
BENCHMARK(wavyLinesDense)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
