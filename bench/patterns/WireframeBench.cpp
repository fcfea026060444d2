#include "Penloom/engines/shapes/WireframeSolids.h"
#include "Penloom/patterns/shapes/WireframeConfig.h"
#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "Penloom/patterns/registry/PresetFile.h"
#include "bench/patterns/PatternBench.h"


namespace penloom {
namespace {

/// The heaviest preset: a torus with hidden lines removed, whose ray test finds the roots of a quartic.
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

// The heaviest corner of what Randomise draws for a torus: most rings and sections, the thinnest and the thickest tube.
void wireframeTorusRandomiseHeaviest(benchmark::State& state, double tubeRatio) {
    WireframeConfig config = torusPreset();
    config.torusRings = 32;
    config.torusSections = 20;
    config.torusTubeRatio = tubeRatio;
    benchmarkOnA4(state, config);
}
BENCHMARK_CAPTURE(wireframeTorusRandomiseHeaviest, thin, 0.18)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wireframeTorusRandomiseHeaviest, thick, 0.4)->Unit(benchmark::kMillisecond);

/// The shipped presets, read when first timed: the registries they are decoded with are not ready before `main`.
void wireframePreset(benchmark::State& state) {
    const auto index = static_cast<std::size_t>(state.range(0));
    static const std::vector<PatternConfigPtr> presets =
        loadPresets(*findPatternConfigType(PatternKind::wireframe), platform::Bundle::main());
    if (index >= presets.size()) {
        state.SkipWithError("no such preset");
        return;
    }
    benchmarkOnA4(state, *presets[index]);
}
BENCHMARK(wireframePreset)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
