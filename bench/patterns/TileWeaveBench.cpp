#include "Penloom/patterns/tilings/TileWeaveConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The preset with the most tiles, and the randomiser's largest arc grid.
void tileWeaveArcs(benchmark::State& state, std::int64_t columns, std::int64_t rows, std::int64_t lineCount) {
    TileWeaveConfig config;
    config.style = TileWeaveStyle::arcs;
    config.columns = columns;
    config.rows = rows;
    config.lineCount = lineCount;
    config.seed = 907;
    benchmarkOnA4(state, config);
}
BENCHMARK_CAPTURE(tileWeaveArcs, densestPreset, 16, 22, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tileWeaveArcs, largestRandomised, 16, 16, 10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
