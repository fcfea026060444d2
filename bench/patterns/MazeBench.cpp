/*
 * Times five maze algorithms on one square with the same cell count, driving the engine directly
 * rather than through a pattern configuration.
 */
#include "Penloom/engines/maze/MazeEngine.h"

#include <benchmark/benchmark.h>

namespace penloom {
namespace {

void maze300By300(benchmark::State& state, MazeAlgorithm algorithm) {
    constexpr platform::Rect kSquare{0, 0, 600, 600};
    // Built and set up once, outside the timed loop, so an iteration measures `generatePath`
    // alone.
    MazeEngine engine;
    engine.algorithm = algorithm;
    engine.cellCount = 300;
    // `DoNotOptimize` keeps the compiler from discarding a path that nothing reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.generatePath(kSquare, platform::CancellationToken::never()));
}
BENCHMARK_CAPTURE(maze300By300, recursiveBacktracker, MazeAlgorithm::recursiveBacktracker)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(maze300By300, recursiveDivision, MazeAlgorithm::recursiveDivision)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(maze300By300, wilson, MazeAlgorithm::wilson)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(maze300By300, kruskal, MazeAlgorithm::kruskal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(maze300By300, prim, MazeAlgorithm::prim)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
