#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// The inspector's largest grid and heights, filling the page, with crosshatching on every building.
void cityscapeLargestGridCrosshatched(benchmark::State& state) {
    CityscapeConfig config;
    config.gridSize = 30;
    config.minHeight = 8;
    config.maxHeight = 12;
    config.skipProbability = 0;
    config.zoomMode = CityscapeZoomMode::fill;
    config.windowMix = {0, 0, 0, 1, 0};
    config.hatching = {CityscapeHatchingSide::right, CityscapeHatchingStyle::crosshatch, 45, 0.5};
    benchmarkOnA4(state, config);
}
BENCHMARK(cityscapeLargestGridCrosshatched)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
