#include "Penloom/export/writers/DocumentThumbnail.h"
#include "Penloom/export/writers/PDFExporter.h"
#include "Penloom/export/writers/SVGExporter.h"
#include "Penloom/geometry/Units.h"

#include <benchmark/benchmark.h>

#include <charconv>

namespace penloom {
namespace {

using platform::Point;

// Medians of wall time (Release, a loaded machine, interleaved runs), PDF against SVG at 10, 1000 and 1M segments a
// stroke: on 4 cores (taskset -c 0-3) 237/159, 206/174 and 296/201 ms, on one core 227/164, 220/192 and
// 295/208 ms. Instructions (callgrind, whole writer) 1.61, 1.65 and 1.91 G against 1.32, 1.32 and 1.58 G. Before the
// PDF writer packed its own Huffman codes and wrote its numbers by hand: 3.37, 3.17 and 3.42 G, 352, 326 and 396 ms on
// 4 cores, 558, 546 and 553 ms on one.
constexpr int kWriterSegments = 1'000'000;

/// An A3 page of a million segments: a spiral that zigzags, so that simplification drops nothing, cut into strokes of
/// as many segments as the benchmark's argument.
ExportSnapshot millionSegments(const benchmark::State& state) {
    ExportSnapshot snapshot{.paperWidthMM = 297, .paperHeightMM = 420, .resolutionMM = 0.05};
    snapshot.clipRect = snapshot.paperRect();
    const auto vertex = [&](int i) {
        const double radius = std::sqrt(2500 + i * 0.16);
        return snapshot.clipRect.center() + (radius + i % 2) * platform::unitVector(radius * 12);
    };
    platform::Path path;
    for (int i = 0; i < kWriterSegments; ++i) {
        if (i % state.range() == 0)
            path.moveTo(vertex(i));
        path.lineTo(vertex(i + 1));
    }
    snapshot.layers.push_back({.name = "Spiral", .path = std::move(path), .lineWidthMM = 0.1});
    return snapshot;
}

/// What the SVG writer is measured against.
std::string numbersOnly(const ExportSnapshot& snapshot) {
    const auto points = snapshot.layers[0].path.points();
    std::string text(points.size() * 20, ' ');
    char* next = text.data();
    for (const Point point : points)
        for (const double coordinate : {point.x, point.y})
            next =
                1 +
                std::to_chars(next, &text.back(), coordinate * kMillimetersPerPoint, std::chars_format::fixed, 4).ptr;
    text.resize(next - text.data());
    return text;
}

void writeMillionSegments(benchmark::State& state, std::string (*writer)(const ExportSnapshot&)) {
    const ExportSnapshot snapshot = millionSegments(state);
    for (auto _ : state)
        state.counters["bytes"] = static_cast<double>(writer(snapshot).size());
}

void strokeLengths(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("segmentsPerStroke")->Arg(10)->Arg(1000)->Arg(kWriterSegments)->Unit(benchmark::kMillisecond);
}

/// The raster of the package's preview alone.
void thumbnailImageOfMillionSegments(benchmark::State& state) {
    const ExportSnapshot snapshot = millionSegments(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentThumbnail::renderImage(snapshot));
}

BENCHMARK(thumbnailImageOfMillionSegments)->Apply(strokeLengths)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(writeMillionSegments, numbersOnly, numbersOnly)->Apply(strokeLengths);
BENCHMARK_CAPTURE(writeMillionSegments, svg, SVGExporter::svgString)->Apply(strokeLengths);
BENCHMARK_CAPTURE(writeMillionSegments, pdf, PDFExporter::pdfData)->Apply(strokeLengths);
BENCHMARK_CAPTURE(writeMillionSegments, thumbnail, DocumentThumbnail::pdfData)->Apply(strokeLengths)->UseRealTime();

}  // namespace
}  // namespace penloom
