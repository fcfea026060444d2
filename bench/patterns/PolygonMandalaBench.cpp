#include "Penloom/patterns/shapes/PolygonMandalaConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The preset with the most points: five arms of forty octagons.
void polygonMandalaSpiral(benchmark::State& state) {
    PolygonMandalaConfig config;
    config.parameterMode = ParameterMode::formula;
    config.mainCount = 5;
    config.subCount = 40;
    config.polygonSides = 8;
    config.polygonRadius = 8;
    config.mainRadius = 5;
    config.subAngleStepDegrees = 9;
    config.subRotStepDegrees = 4.5;
    config.subRadiusStep = 2.5;
    config.polygonRadiusStep = 0.4;
    config.rotationOffsetDegrees = -90;
    benchmarkOnA4(state, config);
}
BENCHMARK(polygonMandalaSpiral)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
