#include "Penloom/patterns/lines/GuillocheConfig.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "bench/patterns/PatternBench.h"

namespace penloom {
namespace {

/// The lattice preset of two families of 20 lines, each clipped to the page.
void guillocheLatticePreset(benchmark::State& state) {
    benchmarkOnA4(state, *PatternConfigCodingRegistry::config(PatternKind::guilloche, 5));
}
BENCHMARK(guillocheLatticePreset)->Unit(benchmark::kMillisecond);

/// The most lines a slider gives.
void guillocheEightyLines(benchmark::State& state, GuillocheType type) {
    GuillocheConfig config;
    config.type = type;
    config.lineCount = 80;
    benchmarkOnA4(state, config);
}
BENCHMARK_CAPTURE(guillocheEightyLines, radial, GuillocheType::radial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(guillocheEightyLines, lattice, GuillocheType::lattice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
