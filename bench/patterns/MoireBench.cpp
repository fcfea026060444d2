#include "Penloom/patterns/multiline/MoireConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest preset: 240 lines in each copy.
void moireDenseLines(benchmark::State& state) {
    MoireConfig config;
    config.patternType = MoirePatternType::lines;
    config.lineCount = 240;
    config.spacing = 4;
    config.rotation = 1.5;
    config.offset = 2;
    benchmarkOnA4(state, config);
}
BENCHMARK(moireDenseLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
