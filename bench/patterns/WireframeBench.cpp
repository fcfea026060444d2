#include "Penloom/engines/shapes/WireframeSolids.h"
#include "Penloom/patterns/shapes/WireframeConfig.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The heaviest preset: a torus with hidden lines removed, whose ray test marches through the tube.
WireframeConfig torusPreset() {
    WireframeConfig config;
    config.form = WireframeForm::torus;
    config.azimuthDegrees = 15;
    config.elevationDegrees = -55;
    config.torusRings = 28;
    config.torusSections = 16;
    config.torusTubeRatio = 0.32;
    return config;
}

void wireframeTorusPreset(benchmark::State& state) {
    benchmarkOnA4(state, torusPreset());
}
BENCHMARK(wireframeTorusPreset)->Unit(benchmark::kMillisecond);

// The bound on what a document can ask for: rings and sections at the cap, the thinnest tube that is drawn.
void wireframeTorusAtCap(benchmark::State& state) {
    WireframeConfig config = torusPreset();
    config.torusRings = WireframeSolids::kMaxCount;
    config.torusSections = WireframeSolids::kMaxCount;
    config.torusTubeRatio = 0.05;
    benchmarkOnA4(state, config);
}
BENCHMARK(wireframeTorusAtCap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
