#include "Penloom/patterns/curves/KnotsConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

// Every knot is one 3601-point polyline; the Lissajous knot of the highest frequencies is the heaviest preset.
void knotsLissajousPreset(benchmark::State& state) {
    KnotsConfig config;
    config.parameterMode = ParameterMode::formula;
    config.knotType = KnotType::lissajousKnot;
    config.formulaLissajousNx = 4;
    config.formulaLissajousNy = 5;
    config.formulaLissajousNz = 13;
    config.formulaLissajousPhaseY = 0.7;
    config.formulaLissajousPhaseZ = 1.2;
    config.formulaLissajousProjectionAmplitude = 0.25;
    benchmarkOnA4(state, config);
}
BENCHMARK(knotsLissajousPreset)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
