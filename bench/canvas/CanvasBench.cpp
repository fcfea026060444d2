#include "Penloom/canvas/PenloomCanvas.h"
#include "Penloom/geometry/StrokeRasterizer.h"
#include "bench/canvas/CanvasBenchDocument.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <memory>

namespace penloom {
namespace {
using namespace platform;

using bench::kViewSize;
using bench::millionSegmentDocument;
using bench::startOffscreenApplication;

/// The canvas of the million-segment drawing at the benchmark's pixel ratio, once its first picture has arrived.
class SettledCanvas {
public:
    explicit SettledCanvas(const benchmark::State& state) {
        startOffscreenApplication();
        canvas_ = std::make_unique<PenloomCanvas>(millionSegmentDocument(), nullptr);
        canvas_->resize(kViewSize);
        frame_ = QImage(kViewSize * static_cast<int>(state.range(0)), QImage::Format_RGB32);
        frame_.setDevicePixelRatio(static_cast<double>(state.range(0)));
        canvas_->render(&frame_);
        TaskPool::shared().waitUntilIdle();
        MainQueue::drain();
    }

    /// Moves the viewport and draws a frame.
    void draw(const Viewport& viewport) {
        canvas_->setViewport(viewport);
        canvas_->render(&frame_);
    }

private:
    std::unique_ptr<PenloomCanvas> canvas_;
    QImage frame_;
};

/// The main thread's time for one frame after each `move` of the viewport.
void measureFrames(benchmark::State& state, const std::function<Viewport(double phase)>& move) {
    SettledCanvas canvas(state);
    double phase = 0;
    for (auto _ : state)
        canvas.draw(move(phase += 0.05));
}

void CanvasPanFrame(benchmark::State& state) {
    measureFrames(state, [](double phase) { return Viewport{.pan = 80 * unitVector(phase)}; });
}
BENCHMARK(CanvasPanFrame)->ArgName("pixelRatio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void CanvasZoomFrame(benchmark::State& state) {
    measureFrames(state, [](double phase) { return Viewport{.zoom = 2 + std::sin(phase)}; });
}
BENCHMARK(CanvasZoomFrame)->ArgName("pixelRatio")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/// A frame while the pool rebuilds pictures without pause, as after an edit of a heavy layer. Run it on four cores,
/// which the four rebuilds fill: `taskset -c 0-3 penloom-bench --benchmark_filter=CanvasFrameDuringRebuild`.
void CanvasFrameDuringRebuild(benchmark::State& state) {
    SettledCanvas canvas(state);
    const SharedStrokes strokes = CanvasScene(millionSegmentDocument()).strokes();
    std::atomic<bool> isRunning = true;
    std::function<void()> rebuild = [&] {
        BitmapContext bitmap(kViewSize.width(), kViewSize.height());
        rasterizeStrokes(*strokes, 1, {}, bitmap, CancellationToken::never());
        if (isRunning)
            TaskPool::shared().submit(TaskPriority::userInitiated, rebuild);
    };
    for (int i = 0; i < 4; ++i)
        TaskPool::shared().submit(TaskPriority::userInitiated, rebuild);

    double phase = 0;
    for (auto _ : state)
        canvas.draw({.pan = 80 * unitVector(phase += 0.05)});
    isRunning = false;
    TaskPool::shared().waitUntilIdle();
}
BENCHMARK(CanvasFrameDuringRebuild)
    ->ArgName("pixelRatio")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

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
