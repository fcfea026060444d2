#include "Penloom/svg/SVGAsset.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace penloom {
namespace {

constexpr int kPaths = 50'000;

/// About 5 MB of lines, curves and arcs.
std::string largeDrawing() {
    std::string text = "<svg width='210mm' height='297mm' viewBox='0 0 840 1188'><g transform='rotate(1)'>\n";
    for (int i = 0; i < kPaths; ++i)
        text += fmt::format(
            "<path style='stroke:#{:06x}' d='M{:.2f} {:.2f}l3.25-1.5c1.1 2.2 3.3 2.2 4.4 0a2 2 0 014 1.5h2.5z'/>\n", i,
            i % 250 * 3.3, i / 250 * 5.9);
    return text + "</g></svg>";
}

/// The same paths filled instead of stroked, around one stroked frame: the import reads every outline to count what
/// it leaves out.
std::string largeFilledDrawing() {
    std::string text = "<svg width='210mm' height='297mm' viewBox='0 0 840 1188'><rect width='840' height='1188' "
                       "stroke='black' fill='none'/><g transform='rotate(1)'>\n";
    for (int i = 0; i < kPaths; ++i)
        text += fmt::format(
            "<path style='fill:#{:06x}' d='M{:.2f} {:.2f}l3.25-1.5c1.1 2.2 3.3 2.2 4.4 0a2 2 0 014 1.5h2.5z'/>\n", i,
            i % 250 * 3.3, i / 250 * 5.9);
    return text + "</g></svg>";
}

void importing(benchmark::State& state, const std::string& data) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SVGAsset::parseStrokes(data));
    state.counters["fileBytes"] = static_cast<double>(data.size());
}

void svgImport(benchmark::State& state) {
    importing(state, largeDrawing());
}
BENCHMARK(svgImport)->Unit(benchmark::kMillisecond);

void svgImportFilled(benchmark::State& state) {
    importing(state, largeFilledDrawing());
}
BENCHMARK(svgImportFilled)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
