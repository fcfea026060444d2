#include "Penloom/canvas/PenloomCanvas.h"
#include "Penloom/geometry/StrokeRasterizer.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace penloom {
namespace {
using namespace platform;

constexpr QSize kViewSize(1280, 720);

/// A page covered by 1000 wavy lines of 1000 segments each.
std::shared_ptr<PenloomDocument> millionSegmentDocument() {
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
    return PenloomDocument::create(std::move(model));
}

void startOffscreenApplication() {
    static int argc = 1;
    static char name[] = "penloom-bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qApp)
        new QApplication(argc, argv);
}

/// The main thread's time for one frame after each `move` of the viewport.
void measureFrames(benchmark::State& state, const std::function<Viewport(double phase)>& move) {
    startOffscreenApplication();
    PenloomCanvas canvas(millionSegmentDocument(), nullptr);
    canvas.resize(kViewSize);
    QImage frame(kViewSize * static_cast<int>(state.range(0)), QImage::Format_RGB32);
    frame.setDevicePixelRatio(static_cast<double>(state.range(0)));
    canvas.render(&frame);
    TaskPool::shared().waitUntilIdle();
    MainQueue::drain();

    double phase = 0;
    for (auto _ : state) {
        canvas.setViewport(move(phase += 0.05));
        canvas.render(&frame);
    }
}

void CanvasPanFrame(benchmark::State& state) {
    measureFrames(state, [](double phase) { return Viewport{.pan = 80 * unitVector(phase)}; });
}
BENCHMARK(CanvasPanFrame)->ArgName("pixelRatio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void CanvasZoomFrame(benchmark::State& state) {
    measureFrames(state, [](double phase) { return Viewport{.zoom = 2 + std::sin(phase)}; });
}
BENCHMARK(CanvasZoomFrame)->ArgName("pixelRatio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/// The background work for one picture.
void CanvasPictureRebuild(benchmark::State& state) {
    const SharedStrokes strokes = CanvasScene(millionSegmentDocument()).strokes();
    for (auto _ : state) {
        BitmapContext bitmap(kViewSize.width(), kViewSize.height());
        rasterizeStrokes(*strokes, static_cast<double>(state.range(0)), {}, bitmap, CancellationToken::never());
    }
}
BENCHMARK(CanvasPictureRebuild)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(10)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
