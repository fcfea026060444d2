#include "platform/system/TaskPool.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>

namespace platform {
namespace {

/// Rounds of `forEachIndex` over four short steps, one after another as the steps of a simulation hand them out: the
/// time of a round is what handing out and joining costs, with `Arg` of work between two rounds on the calling thread.
void taskPoolRounds(benchmark::State& state) {
    TaskPool& pool = TaskPool::shared();
    const auto workBetween = static_cast<int>(state.range(0));
    std::array<std::atomic<double>, 4> sums{};
    const auto spin = [](int count) {
        double x = 1;
        for (int i = 0; i < count; ++i)
            x = x * 1.000001 + 1e-9;
        return x;
    };
    for (auto _ : state) {
        pool.forEachIndex(TaskPriority::userInitiated, sums.size(),
                          [&](std::size_t index) { sums[index] = sums[index] + spin(2000); });
        benchmark::DoNotOptimize(spin(workBetween));
    }
    benchmark::DoNotOptimize(sums);
}
BENCHMARK(taskPoolRounds)->Arg(0)->Arg(20'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
