#include "Penloom/export/writers/StrokeSimplification.h"
#include "Penloom/geometry/contours/ContourPolyline.h"

#include <benchmark/benchmark.h>

namespace penloom {
namespace {

using platform::Point;

constexpr double kTolerance = 0.25;

/// A spiral that zigzags by more than the tolerance, so that every split peels only a few points off one end.
Polyline zigzagSpiral(std::int64_t count) {
    Polyline points;
    points.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const double radius = std::sqrt(2500 + static_cast<double>(i) * 0.16);
        points.push_back((radius + static_cast<double>(i % 2)) * platform::unitVector(radius * 12));
    }
    return points;
}

/// The contour simplification against the export's, which is the reference, on the same points.
void simplify(benchmark::State& state, Polyline (*simplifier)(const Polyline&)) {
    const Polyline points = zigzagSpiral(state.range());
    std::size_t kept = 0;
    for (auto _ : state)
        kept = simplifier(points).size();
    state.counters["kept"] = static_cast<double>(kept);
}

Polyline contour(const Polyline& points) {
    return simplifyPolyline(points, kTolerance);
}
Polyline stroke(const Polyline& points) {
    return simplifyStroke(points, kTolerance);
}

void simplifiedPointCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("points")->Arg(1'000'000)->Arg(4'000'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(simplify, contour, contour)->Apply(simplifiedPointCounts);
BENCHMARK_CAPTURE(simplify, stroke, stroke)->Apply(simplifiedPointCounts);

}  // namespace
}  // namespace penloom
