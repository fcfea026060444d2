#include "Penloom/engines/tilings/TileWeaveEngine.h"
#include "Penloom/patterns/tilings/TileWeaveConfig.h"
#include "bench/patterns/PatternBench.h"

#include <string>

namespace penloom {
namespace {

// The preset with the most tiles, and the randomiser's largest arc grid.
void tileWeaveArcs(benchmark::State& state, std::int64_t columns, std::int64_t rows, std::int64_t lineCount) {
    TileWeaveConfig config;
    config.style = TileWeaveStyle::arcs;
    config.columns = columns;
    config.rows = rows;
    config.lineCount = lineCount;
    config.seed = 907;
    benchmarkOnA4(state, config);
}
BENCHMARK_CAPTURE(tileWeaveArcs, densestPreset, 16, 22, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tileWeaveArcs, largestRandomised, 16, 16, 10)->Unit(benchmark::kMillisecond);

/// At the caps (the most tiles and strokes; a path of millions of elements), cancelled after `range(0)` percent of
/// its drawing time: the time from the cancel to the return.
void tileWeaveCancelAtCaps(benchmark::State& state, TileWeaveStyle style) {
    TileWeaveEngine engine;
    engine.style = style;
    engine.columns = engine.rows = TileWeaveEngine::kMaxTilesPerSide;
    engine.lineCount = TileWeaveEngine::kMaxStrokes;
    benchmarkCancelWhileDrawing(state, engine);
}
[[maybe_unused]] const bool registeredTileWeaves = [] {
    for (const TileWeaveStyle style : platform::allCases<TileWeaveStyle>()) {
        const std::string name = std::string("tileWeaveCancelAtCaps/").append(platform::caseName(style));
        benchmark::RegisterBenchmark(name.c_str(), tileWeaveCancelAtCaps, style)
            ->DenseRange(10, 90, 20)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace penloom
