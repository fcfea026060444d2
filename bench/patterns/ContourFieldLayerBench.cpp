#include "Penloom/document/model/PenloomDocumentModel.h"
#include "Penloom/document/page/DocumentProperties.h"
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "bench/patterns/PatternBench.h"
#include "bench/support/LateRegistration.h"
#include "platform/base/Rounding.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "platform/system/Files.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

/// Draws `layer` on `page` `kContourLayerDrawings` times, from nothing. Counters: the median and the slowest time, the
/// elements and the drawing's fingerprint (also on stderr with `PENLOOM_FINGERPRINTS`).
void contourFieldLayerOnPage(benchmark::State& state, const std::string& name, const LayerAttributes& layer,
                             const DocumentProperties& page) {
    const DrawingFromNothing fromNothing;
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
    const std::uint64_t fingerprint = platform::pathFingerprint(first);
    if (printsFingerprints())
        std::fprintf(stderr, "%s: %016llx\n", name.c_str(), static_cast<unsigned long long>(fingerprint));
    state.counters["medianMs"] = median(times);
    state.counters["worstMs"] = *std::ranges::max_element(times);
    state.counters["elements"] = static_cast<double>(first.elementCount());
}

/// The layer of `config` on the default page.
void contourFieldLayer(benchmark::State& state, const std::string& name, const PatternConfigPtr& config) {
    contourFieldLayerOnPage(state, name, {.body = LayerBody(PatternKind::contourField, config)}, DocumentProperties());
}

/// The first layer of a document of bench/fixtures/contour, on its page.
void contourFieldDocument(benchmark::State& state, const std::string& name, const std::string& document) {
    const std::filesystem::path file = std::filesystem::path(PENLOOM_BENCH_FIXTURES) / "contour" / (document + ".json");
    const platform::JsonValue json = platform::JsonValue::parse(platform::readFile(file, std::size_t{1} << 20));
    const PenloomDocumentModel model = PenloomDocumentModel::fromJson(platform::JsonReader(json));
    contourFieldLayerOnPage(state, name, model.layers.at(0)->attributes(), model.page);
}

/// The words of draw `draw` of the sweep below, the same on every run.
class ContourSweepWords {
public:
    explicit ContourSweepWords(std::uint64_t draw) : state_(draw * 0x9E3779B97F4A7C15ULL + 0xD1B54A32D192ED03ULL) {}

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int whole(int lowest, int highest) {
        return lowest + static_cast<int>(next() % static_cast<std::uint64_t>(highest - lowest + 1));
    }
    double real(double lowest, double highest, int decimals) {
        const double unit = static_cast<double>(next() >> 11) * 0x1p-53;
        return platform::roundedToDecimals(lowest + (highest - lowest) * unit, decimals);
    }

private:
    std::uint64_t state_;
};

/// A contour field with every slider of both modes drawn from its whole range, every source and both distributions,
/// and a range of levels now and then, as a split leaves it.
PatternConfigPtr sweptContourField(std::uint64_t draw) {
    ContourSweepWords words(draw);
    auto config = std::make_shared<ContourFieldConfig>();
    config->source = static_cast<ContourFieldSource>(draw % 6);
    config->levelDistribution =
        words.whole(0, 1) == 0 ? ContourLevelDistribution::linear : ContourLevelDistribution::quantile;
    config->levelCount = words.whole(2, 60);
    config->perlinFrequency = words.real(0.5, 12, 2);
    config->perlinOctaves = words.whole(1, 6);
    config->perlinPersistence = words.real(0.1, 0.9, 2);
    config->waveFrequency = words.real(0.5, 12, 2);
    config->pointCount = words.whole(2, 30);
    config->gridResolution = words.whole(30, 300);
    config->minPolylineLengthMM = words.real(0, 20, 1);
    config->simplifyToleranceMM = words.real(0, 1, 1);
    config->seed = static_cast<std::int64_t>(words.next());
    if (words.whole(0, 7) == 0) {
        const int lower = words.whole(0, config->levelCount - 1);
        config->levelIndexRange = platform::ClosedRange<std::int64_t>{lower, words.whole(lower, config->levelCount)};
    }
    return config;
}

/// Draws per run of the sweep: `PENLOOM_CONTOUR_SWEEP_DRAWS`, 3000 when unset.
std::uint64_t contourSweepDraws() {
    const char* text = std::getenv("PENLOOM_CONTOUR_SWEEP_DRAWS");
    const long long count = text != nullptr ? std::atoll(text) : 0;
    return count > 0 ? static_cast<std::uint64_t>(count) : 3000;
}

/// `contourFieldLayer/sweep`: the layers of many swept contour fields, each drawn once. Counters: the sum and the
/// median of their times, the slowest, and a fingerprint of all drawings in order (each drawing's on stderr with
/// `PENLOOM_FINGERPRINTS`), to tell whether a faster engine draws all of them exactly as before.
void contourFieldSweep(benchmark::State& state) {
    const DrawingFromNothing fromNothing;
    const DocumentProperties page;
    const std::uint64_t draws = contourSweepDraws();
    std::vector<double> times;
    std::uint64_t combined = 0;
    for (auto _ : state)
        for (std::uint64_t draw = 0; draw < draws; ++draw) {
            const LayerAttributes layer{.body = LayerBody(PatternKind::contourField, sweptContourField(draw))};
            const auto began = std::chrono::steady_clock::now();
            const platform::Path drawing =
                cutToVisible(computeRenderedPath(layer, page.drawableRect()), layer, page.pageRect().center());
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
            const std::uint64_t fingerprint = platform::pathFingerprint(drawing);
            combined = (combined ^ fingerprint) * 0x100000001B3ULL + draw;
            if (printsFingerprints())
                std::fprintf(stderr, "contour sweep draw %llu: %016llx\n", static_cast<unsigned long long>(draw),
                             static_cast<unsigned long long>(fingerprint));
        }
    std::fprintf(stderr, "contour sweep of %llu draws: %016llx\n", static_cast<unsigned long long>(draws),
                 static_cast<unsigned long long>(combined));
    double total = 0;
    for (const double ms : times)
        total += ms;
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["totalMs"] = total;
    state.counters["medianMs"] = median(times);
    state.counters["worstMs"] = *std::ranges::max_element(times);
}

void registerContourFieldLayer(const char* name, const std::function<void(ContourFieldConfig&)>& change) {
    benchmark::RegisterBenchmark(name, contourFieldLayer, std::string(name), firstContourPreset(change))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

/// `contourFieldLayer/<name>`: preset 1 with design sliders at their ends (Levels 2 … 60, Frequency 0.5 … 12,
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
    // The design sliders' top with the other noise sources, as saved documents.
    for (const char* document : {"design-top-ridged-perlin", "design-top-warped-perlin"}) {
        const std::string name = std::string("contourFieldLayer/") + document;
        benchmark::RegisterBenchmark(name.c_str(), contourFieldDocument, name, std::string(document))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::RegisterBenchmark("contourFieldLayer/sweep", contourFieldSweep)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
});

}  // namespace
}  // namespace penloom
