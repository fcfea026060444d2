#include "Penloom/patterns/tilings/TessellationConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

void tessellation(benchmark::State& state, TessellationType type, double tileSizeMM, std::int64_t depth,
                  double gapMM = 0.8) {
    TessellationConfig config;
    config.type = type;
    config.tileSizeMM = tileSizeMM;
    config.substitutionDepth = depth;
    config.gapMM = gapMM;
    config.starRatio = 0.37;
    config.starPointCount = StarPointCount::twelve;
    config.compoundSubtype = CompoundSubtype::twelveOverTwo;
    benchmarkOnA4(state, config);
}
// The heaviest presets: the hidden-line cube weave, the deepest hat patch and the smallest semi-regular tiles.
BENCHMARK_CAPTURE(tessellation, cubeWeave, TessellationType::cubeWeave, 32, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tessellation, hatTile, TessellationType::hatTile, 24, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tessellation, truncatedTrihexagonal, TessellationType::truncatedTrihexagonal, 8, 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tessellation, penroseP3, TessellationType::penroseP3, 16, 5)->Unit(benchmark::kMillisecond);
// Stars with a gap: their outlines are cut into cells first.
BENCHMARK_CAPTURE(tessellation, stellatedWithGap, TessellationType::stellated, 5, 0)->Unit(benchmark::kMillisecond);
// Stars whose points a gap of 0.9 mm swallows, and compounds whose gap opens between the pieces of their polygons.
BENCHMARK_CAPTURE(tessellation, starPolygonWithGap, TessellationType::starPolygon, 8.2, 0, 0.9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tessellation, compoundWithGap, TessellationType::compound, 8, 0, 2.8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
