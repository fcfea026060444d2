#include "Penloom/patterns/tilings/SubdivisionConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The preset with the most pieces: pinwheel triangles down to 7 mm.
void subdivisionPinwheelPreset(benchmark::State& state) {
    SubdivisionConfig config;
    config.shape = SubdivisionShape::pinwheel;
    config.minSizeMM = 7;
    config.maxSizeMM = 45;
    config.splitBalance = 0.5;
    config.stopChance = 0.2;
    config.gapMM = 1;
    config.seed = 9;
    benchmarkOnA4(state, config);
}
BENCHMARK(subdivisionPinwheelPreset)->Unit(benchmark::kMillisecond);

// Quadrants cut into four triangles each, down to the 4 mm cells of the randomiser's smallest.
void subdivisionSmallestCrossedQuadtree(benchmark::State& state) {
    SubdivisionConfig config;
    config.shape = SubdivisionShape::quadtree;
    config.minSizeMM = 4;
    config.maxSizeMM = 8;
    config.stopChance = 0;
    config.motif = SubdivisionMotif::cross;
    benchmarkOnA4(state, config);
}
BENCHMARK(subdivisionSmallestCrossedQuadtree)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
