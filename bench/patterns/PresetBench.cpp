#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "bench/patterns/PatternBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace penloom {
namespace {

/// The one preset to draw, for a profiler: `PENLOOM_PRESET`, its index in the file.
std::optional<std::size_t> onlyPreset() {
    const char* text = std::getenv("PENLOOM_PRESET");
    return text != nullptr ? std::optional(static_cast<std::size_t>(std::atoll(text))) : std::nullopt;
}

/// Every preset of a kind, each drawn as `benchmarkOnA4` draws it (with `PENLOOM_FINGERPRINTS`, each drawing's
/// fingerprint goes to stderr). Counters: the median time of each preset in
/// milliseconds (`#0` is the default, which `defaultPreset` times too), the slowest median and its index.
void presets(benchmark::State& state, PatternKind kind) {
    const DrawingFromNothing fromNothing;
    const std::vector<PatternConfigPtr>& all = PatternConfigCodingRegistry::presets(kind);
    const std::optional<std::size_t> only = onlyPreset();
    std::vector<std::vector<double>> times(all.size());
    for (auto _ : state) {
        for (std::size_t index = 0; index < all.size(); ++index) {
            if (only && index != *only)
                continue;
            const auto began = std::chrono::steady_clock::now();
            const platform::Path drawing =
                all[index]->makeEngine()->generatePath(kA4Drawable, platform::CancellationToken::never());
            times[index].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
            if (printsFingerprints() && times[index].size() == 1)
                std::fprintf(stderr, "%s preset %zu: %016llx\n", std::string(platform::caseName(kind)).c_str(), index,
                             static_cast<unsigned long long>(platform::pathFingerprint(drawing)));
        }
    }
    double worst = 0;
    std::size_t worstIndex = 0;
    for (std::size_t index = 0; index < times.size(); ++index) {
        if (times[index].empty())
            continue;
        const double middle = median(times[index]);
        std::string name = "#";
        name += std::to_string(index);
        state.counters[name] = middle;
        if (middle > worst)
            worst = middle, worstIndex = index;
    }
    state.counters["worstMs"] = worst;
    state.counters["worstPreset"] = static_cast<double>(worstIndex);
}

/// One case for each kind: `presets/<kind>`.
[[maybe_unused]] const bool registeredPresets = [] {
    for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds()) {
        const std::string name = std::string("presets/").append(platform::caseName(kind));
        benchmark::RegisterBenchmark(name.c_str(), presets, kind)->Unit(benchmark::kMillisecond)->Iterations(9);
    }
    return true;
}();

}  // namespace
}  // namespace penloom
