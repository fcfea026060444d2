#include "Penloom/document/page/DocumentProperties.h"
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "bench/patterns/PatternBench.h"
#include "bench/support/LateRegistration.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Contour fields with the sliders at their heaviest, each timed as the layer's drawing that the canvas waits for:
// engine (sampling, levels, tracing, smoothing, curves), fitting, render style and cutting to what is visible.

namespace penloom {
namespace {

constexpr int kContourLayerDrawings = 30;

/// Preset 1 of the browser (the first in the file), changed by `change`.
PatternConfigPtr firstContourPreset(const std::function<void(ContourFieldConfig&)>& change) {
    auto config = std::make_shared<ContourFieldConfig>(
        dynamic_cast<const ContourFieldConfig&>(*PatternConfigCodingRegistry::presets(PatternKind::contourField)[0]));
    change(*config);
    return config;
}

/// Draws the layer of `config` on the default page `kContourLayerDrawings` times, from nothing. Counters: the median
/// and the slowest time, the elements and the drawing's fingerprint (also on stderr with `PENLOOM_FINGERPRINTS`).
void contourFieldLayer(benchmark::State& state, const std::string& name, const PatternConfigPtr& config) {
    const DrawingFromNothing fromNothing;
    const DocumentProperties page;
    const LayerAttributes layer{.body = LayerBody(PatternKind::contourField, config)};
    const auto drawing = [&] {
        return cutToVisible(computeRenderedPath(layer, page.drawableRect()), layer, page.pageRect().center());
    };
    // Untimed, so that starting the task pool does not count as the first drawing's.
    const platform::Path first = drawing();
    std::vector<double> times;
    for (auto _ : state)
        for (int run = 0; run < kContourLayerDrawings; ++run) {
            const auto began = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(drawing().elementCount());
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        }
    const std::uint64_t fingerprint = drawingFingerprint(first);
    if (printsFingerprints())
        std::fprintf(stderr, "%s: %016llx\n", name.c_str(), static_cast<unsigned long long>(fingerprint));
    state.counters["medianMs"] = median(times);
    state.counters["worstMs"] = *std::ranges::max_element(times);
    state.counters["elements"] = static_cast<double>(first.elementCount());
}

void registerContourFieldLayer(const char* name, const std::function<void(ContourFieldConfig&)>& change) {
    benchmark::RegisterBenchmark(name, contourFieldLayer, std::string(name), firstContourPreset(change))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

/// `contourFieldLayer/<document>`: preset 1 with design sliders at their ends (Levels 2 … 60, Frequency 0.5 … 12,
/// Detail 1 … 6, adaptive levels), the drag at Frequency 5.85, and every formula slider at its heavy end.
[[maybe_unused]] const bool registeredContourFieldLayers = bench::registerLate([] {
    registerContourFieldLayer("contourFieldLayer/preset1", [](ContourFieldConfig&) {});
    registerContourFieldLayer("contourFieldLayer/levels60Detail6", [](ContourFieldConfig& config) {
        config.levelCount = 60;
        config.perlinOctaves = 6;
    });
    registerContourFieldLayer("contourFieldLayer/levels60Frequency12", [](ContourFieldConfig& config) {
        config.levelCount = 60;
        config.perlinFrequency = 12;
    });
    registerContourFieldLayer("contourFieldLayer/levels60Detail6Frequency12", [](ContourFieldConfig& config) {
        config.levelCount = 60;
        config.perlinOctaves = 6;
        config.perlinFrequency = 12;
    });
    registerContourFieldLayer("contourFieldLayer/levels60Adaptive", [](ContourFieldConfig& config) {
        config.levelCount = 60;
        config.levelDistribution = ContourLevelDistribution::quantile;
    });
    registerContourFieldLayer("contourFieldLayer/designTop", [](ContourFieldConfig& config) {
        config.levelCount = 60;
        config.perlinOctaves = 6;
        config.perlinFrequency = 12;
        config.levelDistribution = ContourLevelDistribution::quantile;
    });
    registerContourFieldLayer("contourFieldLayer/heavyDrag", [](ContourFieldConfig& config) {
        config.levelCount = 60;
        config.perlinOctaves = 6;
        config.perlinFrequency = 5.85;
    });
    registerContourFieldLayer("contourFieldLayer/formulaEnds", [](ContourFieldConfig& config) {
        config.parameterMode = ParameterMode::formula;
        config.levelCount = 60;
        config.perlinOctaves = 6;
        config.perlinFrequency = 12;
        config.perlinPersistence = 0.9;
        config.levelDistribution = ContourLevelDistribution::quantile;
        config.gridResolution = 300;
        config.minPolylineLengthMM = 0;
        config.simplifyToleranceMM = 0;
    });
});

}  // namespace
}  // namespace penloom
