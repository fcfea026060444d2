#include "Penloom/engines/SeedPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace penloom {
namespace {

constexpr platform::Rect kArea{0, 0, 1000, 1000};

/// Each case draws as many points as its argument; the time per point stays flat when the sampling is linear.
void seedPoints(benchmark::State& state, std::vector<platform::Point> (*draw)(std::int64_t)) {
    std::size_t count = 0;
    for (auto _ : state)
        count = draw(state.range()).size();
    state.counters["points"] = static_cast<double>(count);
    state.counters["perPoint"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// Spaced so that about `count` points fill the area.
std::vector<platform::Point> poisson(std::int64_t count) {
    const double spacing = 0.7 * kArea.width / std::sqrt(static_cast<double>(count));
    return poissonDiskPoints(count, 30, 42, spacing, kArea);
}

/// The reference: independent points, no neighbourhood to look at.
std::vector<platform::Point> halton(std::int64_t count) {
    return haltonPoints(count, 2, 3, kArea);
}

void seedPointCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("points")->Arg(12'500)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(seedPoints, poisson, poisson)->Apply(seedPointCounts);
BENCHMARK_CAPTURE(seedPoints, halton, halton)->Apply(seedPointCounts);

}  // namespace
}  // namespace penloom
