#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The densest presets: the star of small triangles, the optimised hexagons and the deepest gasket.
void geometricPackingPreset(benchmark::State& state, std::int64_t index) {
    benchmarkOnA4(state, *PatternConfigCodingRegistry::config(PatternKind::geometricPacking, index));
}
BENCHMARK_CAPTURE(geometricPackingPreset, starOfTriangles, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(geometricPackingPreset, optimizedHexagons, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(geometricPackingPreset, gasketDepth6, 6)->Unit(benchmark::kMillisecond);

/// The densest design knob with the most rings.
void geometricPackingDensest(benchmark::State& state, GeometricPackingType type) {
    GeometricPackingConfig config;
    config.packingType = type;
    config.density = 10;
    config.concentricRings = 5;
    config.maxDepth = 10;
    benchmarkOnA4(state, config);
}
BENCHMARK_CAPTURE(geometricPackingDensest, random, GeometricPackingType::random)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(geometricPackingDensest, organic, GeometricPackingType::organic)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
