#include "Penloom/engines/multiline/QuasicrystalEngine.h"
#include "Penloom/patterns/multiline/QuasicrystalConfig.h"
#include "bench/patterns/PatternBench.h"

#include <chrono>
#include <thread>

namespace penloom {
namespace {

// The heaviest preset: twelve waves over a grid of 360 cells.
void quasicrystalTwelveWaves(benchmark::State& state) {
    QuasicrystalConfig config;
    config.symmetry = 12;
    config.frequency = 16;
    config.contourLevels = 10;
    config.seed = 7;
    config.gridResolution = 360;
    config.minPolylineLengthMM = 1;
    config.simplifyToleranceMM = 0.1;
    config.levelIndexRange = platform::ClosedRange<int>{3, 6};
    benchmarkOnA4(state, config);
}
BENCHMARK(quasicrystalTwelveWaves)->Unit(benchmark::kMillisecond);

/// At every cap, cancelled after `range(0)` ms: the time from the cancel to the engine's return.
void quasicrystalCancelAtCaps(benchmark::State& state) {
    QuasicrystalEngine engine;
    engine.symmetry = QuasicrystalEngine::kMaxSymmetry;
    engine.contourLevels = QuasicrystalEngine::kMaxContourLevels;
    engine.gridResolution = QuasicrystalEngine::kMaxGridResolution;
    for (auto _ : state) {
        platform::CancellationToken token;
        std::chrono::steady_clock::time_point returned;
        std::thread drawing([&] {
            benchmark::DoNotOptimize(engine.generatePath(kA4Drawable, token).elementCount());
            returned = std::chrono::steady_clock::now();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
        const auto cancelled = std::chrono::steady_clock::now();
        token.cancel();
        drawing.join();
        state.SetIterationTime(std::chrono::duration<double>(std::max(returned, cancelled) - cancelled).count());
    }
}
BENCHMARK(quasicrystalCancelAtCaps)
    ->Arg(50)
    ->Arg(400)
    ->Arg(1000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
