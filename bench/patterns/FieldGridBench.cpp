#include "Penloom/patterns/grids/FieldGridConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The densest preset: 40 × 56 turned lines, two noise samples per cell.
void fieldGridTurnedLines(benchmark::State& state) {
    FieldGridConfig config;
    config.columns = 40;
    config.rows = 56;
    config.frequency = 4;
    config.octaves = 3;
    config.minSize = 0;
    config.maxSize = 1;
    config.element = ElementShape::line;
    config.rotate = true;
    benchmarkOnA4(state, config);
}
BENCHMARK(fieldGridTurnedLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
