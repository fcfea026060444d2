/*
 * Times building, rotating and bounding a zigzag path of one million line segments. The last two
 * build their path before the timed loop, so only the operation itself is measured, while the
 * first times the whole construction.
 */
#include "platform/graphics/Path.h"

#include <benchmark/benchmark.h>

namespace platform {
namespace {

constexpr int kPathSegments = 1'000'000;

Path zigzag() {
    Path path;
    // One extra element, because the opening moveTo comes before the line segments.
    path.reserve(kPathSegments + 1);
    path.moveTo({});
    for (int i = 1; i <= kPathSegments; ++i)
        path.lineTo({i * 0.001, i % 2 * 10.0});
    return path;
}

void pathBuild(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zigzag());
}
BENCHMARK(pathBuild)->Unit(benchmark::kMillisecond);

void pathTransform(benchmark::State& state) {
    const Path path = zigzag();
    for (auto _ : state)
        benchmark::DoNotOptimize(path.transformed(AffineTransform::rotation(0.5)));
}
BENCHMARK(pathTransform)->Unit(benchmark::kMillisecond);

void pathBoundingBox(benchmark::State& state) {
    const Path path = zigzag();
    for (auto _ : state)
        benchmark::DoNotOptimize(path.boundingBox());
}
BENCHMARK(pathBoundingBox)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
