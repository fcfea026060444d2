/*
 * Times the geometry that strokes pass through: flattening, clipping to the page, clipping by
 * masks and dashing, and also Poisson disk sampling. The paths are in points, while the page, the
 * tolerance and the dashes are in millimetres. Inputs are built before the timed loops.
 */
#include "Penloom/engines/SeedPoints.h"
#include "Penloom/geometry/DashSplitting.h"
#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/geometry/clipping/MaskClipping.h"
#include "Penloom/geometry/clipping/RectangleClipping.h"

#include <benchmark/benchmark.h>

namespace penloom {
namespace {

using platform::Path;
using platform::Point;

constexpr int kStrokeSegments = 1'000'000;
constexpr platform::Rect kPageMM{0, 0, 210, 297};
constexpr double kToleranceMM = 0.1;

/// A Lissajous figure, in points, that keeps running off the page.
Point figurePoint(double step) {
    // The amplitudes exceed half the page, 105 by 148.5 mm, so the figure passes the edges by up
    // to 25 mm across and 21.5 mm down. Step 0 is already outside, at y = 318.5 of 297.
    return (kPageMM.center() + Point{130 * std::sin(step * 0.0101), 170 * std::cos(step * 0.0073)}) *
           kPointsPerMillimeter;
}

Path figureOfLines() {
    Path path;
    path.moveTo(figurePoint(0));
    for (int i = 1; i <= kStrokeSegments; ++i)
        path.lineTo(figurePoint(i));
    return path;
}

/// The same figure with curves that bulge enough to need halving.
Path figureOfCurves() {
    Path path;
    path.moveTo(figurePoint(0));
    // The control points lie 0.3 and 0.7 of the way through the step, both shifted by half a point
    // each way. The ends stay on the figure, so the curves join up.
    for (int i = 1; i <= kStrokeSegments; ++i)
        path.cubicTo(figurePoint(i - 0.7) + Point{0.5, 0.5}, figurePoint(i - 0.3) + Point{0.5, 0.5}, figurePoint(i));
    return path;
}

void flattenAndClip(benchmark::State& state, Path (*makePath)()) {
    const Path path = makePath();
    for (auto _ : state)
        benchmark::DoNotOptimize(clipPolylines(flattenPath(path, kToleranceMM), kPageMM));
}
BENCHMARK_CAPTURE(flattenAndClip, millionLines, figureOfLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(flattenAndClip, millionCurves, figureOfCurves)->Unit(benchmark::kMillisecond);

void maskMillionLines(benchmark::State& state) {
    const Path path = figureOfLines();
    // The masks lie partly over each other's area or the page's, and their centre is passed in
    // points, like the path.
    const MaskRegion masks[] = {{MaskShape::rect, {-30, 0}, {60, 90}, 20}, {MaskShape::ellipse, {40, 50}, {80, 50}}};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            clipPolylinesByMasks(path, masks, kPageMM.center() * kPointsPerMillimeter, kToleranceMM));
}
BENCHMARK(maskMillionLines)->Unit(benchmark::kMillisecond);

void dashHundredThousandPolylines(benchmark::State& state) {
    std::vector<Polyline> lines;  // Each is 30 mm long: ten dashes.
    // Each of the three segments is 10 mm long, no multiple of the 3 mm period, so the fourth
    // dash, from 9 to 11 mm, bends round the first corner.
    for (const Point start : randomPoints(100'000, 1, kPageMM))
        lines.push_back({start, start + Point{6, 8}, start + Point{16, 8}, start + Point{24, 2}});
    for (auto _ : state)
        for (const Polyline& line : lines)
            benchmark::DoNotOptimize(splitPolylineIntoDashes(line, {.dash = 2, .gap = 1}));
}
BENCHMARK(dashHundredThousandPolylines)->Unit(benchmark::kMillisecond);

void poissonFiftyThousandPoints(benchmark::State& state) {
    // The page holds about 97,000 squares of 0.8 mm, which leaves room for 50,000 points at that
    // spacing.
    for (auto _ : state)
        benchmark::DoNotOptimize(poissonDiskPoints(50'000, 30, 1, 0.8, kPageMM));
}
BENCHMARK(poissonFiftyThousandPoints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
