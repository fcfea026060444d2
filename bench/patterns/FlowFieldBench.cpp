#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The curl presets, four noise samples a step: 400 particles of 120 steps, and 900 of 40.
void flowFieldPreset(benchmark::State& state, std::int64_t index) {
    benchmarkOnA4(state, *PatternConfigCodingRegistry::config(PatternKind::flowField, index));
}
BENCHMARK_CAPTURE(flowFieldPreset, curl400x120, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(flowFieldPreset, curl900x40, 6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
