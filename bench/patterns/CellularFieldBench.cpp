#include "Penloom/engines/grids/CellularFieldEngine.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest preset: three relaxation passes, then every Voronoi cell inset and rounded.
void cellularFieldRoundedCells(benchmark::State& state) {
    CellularFieldConfig config;
    config.density = 90;
    config.lloydIterations = 3;
    config.seed = 7;
    config.cellInset = 0.08;
    config.cornerRadius = 0.5;
    benchmarkOnA4(state, config);
}
BENCHMARK(cellularFieldRoundedCells)->Unit(benchmark::kMillisecond);

// The most points and passes the engine takes, drawn as closed cells for a fill.
void cellularFieldAtCap(benchmark::State& state) {
    CellularFieldConfig config;
    config.density = CellularFieldEngine::kMaxDensity;
    config.lloydIterations = CellularFieldEngine::kMaxLloydIterations;
    config.emitClosedCells = true;
    benchmarkOnA4(state, config);
}
BENCHMARK(cellularFieldAtCap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
