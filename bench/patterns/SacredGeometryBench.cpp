#include "Penloom/patterns/shapes/SacredGeometryConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The heaviest preset: four clipped rings of eight, joined to their nearest neighbours, with construction lines.
void sacredGeometryClippedLattice(benchmark::State& state) {
    SacredGeometryConfig config;
    config.rings = 4;
    config.symmetryOrder = 8;
    config.overlap = 1.15;
    config.connectionRule = SacredGeometryConnection::nearestNeighbors;
    config.clipToBoundingCircle = true;
    config.showConstructionLines = true;
    benchmarkOnA4(state, config);
}
BENCHMARK(sacredGeometryClippedLattice)->Unit(benchmark::kMillisecond);

/// All pairs of the largest lattice that randomising draws: twelve-fold, four rings.
void sacredGeometryAllPairs(benchmark::State& state) {
    SacredGeometryConfig config;
    config.rings = 4;
    config.symmetryOrder = 12;
    config.connectionRule = SacredGeometryConnection::allPairs;
    benchmarkOnA4(state, config);
}
BENCHMARK(sacredGeometryAllPairs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
