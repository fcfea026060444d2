#include "Penloom/canvas/PenloomCanvas.h"
#include "Penloom/geometry/StrokeRasterizer.h"
#include "bench/canvas/CanvasBenchDocument.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>

namespace penloom {
namespace {
using namespace platform;

using bench::kViewSize;
using bench::millionSegmentDocument;
using bench::startOffscreenApplication;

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

/// A frame while the pool rebuilds pictures without pause, as after an edit of a heavy layer. Run it on the cores the
/// goal names: `taskset -c 0-3 penloom-bench --benchmark_filter=CanvasFrameDuringRebuild`.
void CanvasFrameDuringRebuild(benchmark::State& state) {
    startOffscreenApplication();
    PenloomCanvas canvas(millionSegmentDocument(), nullptr);
    canvas.resize(kViewSize);
    QImage frame(kViewSize * static_cast<int>(state.range(0)), QImage::Format_RGB32);
    frame.setDevicePixelRatio(static_cast<double>(state.range(0)));
    canvas.render(&frame);
    TaskPool::shared().waitUntilIdle();
    MainQueue::drain();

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
    for (auto _ : state) {
        canvas.setViewport({.pan = 80 * unitVector(phase += 0.05)});
        canvas.render(&frame);
    }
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
