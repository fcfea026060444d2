#include "Penloom/patterns/multiline/CurveStitchConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The heaviest figures: a grid of ladder stars and a polygon frame with the most stitches the engine draws.
void curveStitchLadderGrid(benchmark::State& state) {
    CurveStitchConfig config;
    config.type = CurveStitchType::stitchGrid;
    config.gridLadder = true;
    config.stitches = 32;
    config.grid = CurveStitchConfig::kMaxGrid;
    benchmarkOnA4(state, config);
}
BENCHMARK(curveStitchLadderGrid)->Unit(benchmark::kMillisecond);

void curveStitchPolygonAtCap(benchmark::State& state) {
    CurveStitchConfig config;
    config.type = CurveStitchType::polygonFrame;
    config.sides = CurveStitchConfig::kMaxVertices;
    config.stitches = CurveStitchConfig::kMaxStitches;
    benchmarkOnA4(state, config);
}
BENCHMARK(curveStitchPolygonAtCap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
