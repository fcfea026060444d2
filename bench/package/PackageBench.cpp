#include "Penloom/document/PenloomDocument.h"
#include "Penloom/export/writers/DocumentThumbnail.h"
#include "bench/support/MillionSegments.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

namespace penloom {
namespace {

SVGAsset thousandCircles() {
    std::string svg = R"(<svg width="100mm" height="100mm" viewBox="0 0 1000 1000" stroke="black">)";
    for (int radius = 1; radius <= 1000; ++radius)
        svg += R"(<circle cx="500" cy="500" r=")" + std::to_string(radius) + R"("/>)";
    return SVGAsset::imported("circles.svg", svg + "</svg>");
}

/// Twelve patterns, four texts and four imported drawings.
PenloomDocumentModel twentyLayers() {
    PenloomDocumentModel model;
    for (int preset = 0; preset < 4; ++preset)
        for (const LayerBody& body :
             {LayerBody::preset(PatternKind::trochoid, preset), LayerBody::preset(PatternKind::harmonograph, preset),
              LayerBody::preset(PatternKind::epicycles, preset), LayerBody(TextConfig()), LayerBody(thousandCircles())})
            model.layers.push_back(std::make_shared<Layer>(LayerAttributes{.body = body}));
    return model;
}

void packageOpen(benchmark::State& state) {
    const platform::TemporaryDirectory folder;
    PenloomDocumentSnapshot::capture(twentyLayers()).package.write(folder.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(PenloomDocument::open(folder.path()));
    platform::MainQueue::clear();
}
BENCHMARK(packageOpen)->Unit(benchmark::kMillisecond);

/// The share of a save that runs on the main thread.
void packageCapture(benchmark::State& state) {
    const PenloomDocumentModel model = twentyLayers();
    for (auto _ : state)
        benchmark::DoNotOptimize(PenloomDocumentSnapshot::capture(model));
}
BENCHMARK(packageCapture)->Unit(benchmark::kMillisecond);

/// A whole save at its slowest, with no export snapshot prepared.
void packageSave(benchmark::State& state) {
    const platform::TemporaryDirectory folder;
    const PenloomDocumentModel model = twentyLayers();
    for (auto _ : state) {
        PenloomDocumentSnapshot::capture(model).write(folder.path(), DocumentThumbnail::pdfData);
    }
}
BENCHMARK(packageSave)->Unit(benchmark::kMillisecond);

/// A save of a million segments, whose thumbnail is most of the work. Run it on 4 cores:
/// `taskset -c 0-3 penloom-bench --benchmark_filter=illionSegment`, which also times its parts one by one.
// Medians on 4 cores of a machine loaded about twice over (release build): 202 ms, against 220 ms before the files
// were written while the thumbnail is drawn and thin lines were laid only where they give ink; of it the thumbnail's
// raster 125 ms (144), its PDF 29 ms more, the files 58 ms on their own but beside the thumbnail now, the model and
// the export snapshot 3 ms. Instructions (callgrind, 4 cores): 2.18 G against 2.59 G, the raster 1.52 G against 1.93 G.
void packageSaveOfMillionSegments(benchmark::State& state) {
    const platform::TemporaryDirectory folder;
    const PenloomDocumentModel model = bench::millionSegmentModel();
    for (auto _ : state) {
        PenloomDocumentSnapshot::capture(model).write(folder.path(), DocumentThumbnail::pdfData);
    }
}
BENCHMARK(packageSaveOfMillionSegments)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The parts of `packageSaveOfMillionSegments`, one by one.
void millionSegmentCapture(benchmark::State& state) {
    const PenloomDocumentModel model = bench::millionSegmentModel();
    for (auto _ : state)
        benchmark::DoNotOptimize(PenloomDocumentSnapshot::capture(model));
}
BENCHMARK(millionSegmentCapture)->Unit(benchmark::kMillisecond)->UseRealTime();

void millionSegmentExportSnapshot(benchmark::State& state) {
    const auto snapshot = PenloomDocumentSnapshot::capture(bench::millionSegmentModel());
    for (auto _ : state)
        benchmark::DoNotOptimize(snapshot.inputs.makeSnapshot(PenloomDocumentSnapshot::kResolutionMM));
}
BENCHMARK(millionSegmentExportSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();

void millionSegmentThumbnailRaster(benchmark::State& state) {
    const auto snapshot = PenloomDocumentSnapshot::capture(bench::millionSegmentModel());
    const ExportSnapshot exportSnapshot = snapshot.inputs.makeSnapshot(PenloomDocumentSnapshot::kResolutionMM);
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentThumbnail::renderImage(exportSnapshot));
}
BENCHMARK(millionSegmentThumbnailRaster)->Unit(benchmark::kMillisecond)->UseRealTime();

void millionSegmentThumbnailPDF(benchmark::State& state) {
    const auto snapshot = PenloomDocumentSnapshot::capture(bench::millionSegmentModel());
    const ExportSnapshot exportSnapshot = snapshot.inputs.makeSnapshot(PenloomDocumentSnapshot::kResolutionMM);
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentThumbnail::pdfData(exportSnapshot));
}
BENCHMARK(millionSegmentThumbnailPDF)->Unit(benchmark::kMillisecond)->UseRealTime();

void millionSegmentPackageWrite(benchmark::State& state) {
    const platform::TemporaryDirectory folder;
    auto snapshot = PenloomDocumentSnapshot::capture(bench::millionSegmentModel());
    snapshot.drawThumbnail(DocumentThumbnail::pdfData);
    for (auto _ : state)
        snapshot.package.write(folder.path());
}
BENCHMARK(millionSegmentPackageWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace penloom
