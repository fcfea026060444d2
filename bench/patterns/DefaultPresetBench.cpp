#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

void defaultPreset(benchmark::State& state, PatternKind kind) {
    benchmarkOnA4(state, *PatternConfigCodingRegistry::config(kind));
}

/// One case for each kind that has a row in the registry.
[[maybe_unused]] const bool registeredDefaultPresets = [] {
    for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds()) {
        const std::string name = std::string("defaultPreset/").append(platform::caseName(kind));
        benchmark::RegisterBenchmark(name.c_str(), defaultPreset, kind)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace penloom
