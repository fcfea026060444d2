#include "platform/system/TaskPool.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>

namespace platform {
namespace {

/// Rounds of `forEachIndex` over four short steps, one after another as the steps of a simulation hand them out: what
/// a round takes beyond its steps is what handing them out and joining costs. Arguments: the work of a step, and the
/// work on the calling thread between two rounds (multiply-adds, about 4 ns each).
void taskPoolRounds(benchmark::State& state) {
    TaskPool& pool = TaskPool::shared();
    const auto workOfStep = static_cast<int>(state.range(0));
    const auto workBetween = static_cast<int>(state.range(1));
    std::array<std::atomic<double>, 4> sums{};
    const auto spin = [](int count) {
        double x = 1;
        for (int i = 0; i < count; ++i)
            x = x * 1.000001 + 1e-9;
        return x;
    };
    for (auto _ : state) {
        pool.forEachIndex(TaskPriority::userInitiated, sums.size(),
                          [&](std::size_t index) { sums[index] = sums[index] + spin(workOfStep); });
        benchmark::DoNotOptimize(spin(workBetween));
    }
    benchmark::DoNotOptimize(sums);
}
BENCHMARK(taskPoolRounds)->Args({2'000, 0})->Args({2'000, 5'000})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
