#include "Penloom/document/PenloomDocument.h"
#include "Penloom/export/writers/DocumentThumbnail.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace penloom {
namespace {

SVGAsset thousandCircles() {
    std::string svg = R"(<svg width="100mm" height="100mm" viewBox="0 0 1000 1000" stroke="black">)";
    for (int radius = 1; radius <= 1000; ++radius)
        svg += R"(<circle cx="500" cy="500" r=")" + std::to_string(radius) + R"("/>)";
    return SVGAsset::imported("circles.svg", svg + "</svg>");
}

/// A page covered by 1000 wavy lines of 1000 segments each.
PenloomDocumentModel millionSegments() {
    constexpr int kCount = 1000;
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="270mm" height="190mm" viewBox="0 0 270 190">)";
    for (int line = 0; line < kCount; ++line) {
        svg += R"(<polyline fill="none" stroke="black" stroke-width="0.1" points=")";
        for (int i = 0; i <= kCount; ++i)
            svg += fmt::format("{:.2f},{:.2f} ", i * 0.27, 5 + line * 0.18 + 5 * std::sin(i * 0.1 + line * 0.01));
        svg += R"("/>)";
    }
    PenloomDocumentModel model{.page = {.orientation = PageOrientation::landscape}};
    model.layers = {std::make_shared<Layer>(LayerAttributes{.body = SVGAsset::imported("waves.svg", svg + "</svg>")})};
    return model;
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
        auto snapshot = PenloomDocumentSnapshot::capture(model);
        snapshot.drawThumbnail(DocumentThumbnail::pdfData);
        snapshot.package.write(folder.path());
    }
}
BENCHMARK(packageSave)->Unit(benchmark::kMillisecond);

/// A save of a million segments, whose thumbnail is most of the work.
void packageSaveOfMillionSegments(benchmark::State& state) {
    const platform::TemporaryDirectory folder;
    const PenloomDocumentModel model = millionSegments();
    for (auto _ : state) {
        auto snapshot = PenloomDocumentSnapshot::capture(model);
        snapshot.drawThumbnail(DocumentThumbnail::pdfData);
        snapshot.package.write(folder.path());
    }
}
BENCHMARK(packageSaveOfMillionSegments)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace penloom
