#include "Penloom/canvas/PenloomCanvas.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/patterns/lines/GuillocheConfig.h"
#include "bench/canvas/CanvasBenchDocument.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace penloom {
namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;
constexpr auto kFrameInterval = std::chrono::milliseconds(16);
constexpr int kDragEvents = 120;

/// The guilloche's "Lines" slider dragged with one value every 16 ms, as a pointer moves it, and the canvas drawn at
/// the same pace, as a screen refreshes: how many of its frames show a new drawing each second (60 when every value
/// shows). The engine, the picture and the frames all count. Every value must draw another picture: lines past
/// 360° / "Phase Shift" retrace the first ones, so `atTheDefaultStep` drags the default between 10 and 24 lines at its
/// 15° step, and `atAFineStep` between 24 and 63 lines at 4.5°, up to 2.6 times the default's ink. Run it on four
/// cores, as the figures below were: `taskset -c 0-3 penloom-bench --benchmark_filter=guillocheLinesDragOnCanvas`.
// Release, 4 cores of a quiet machine: 61.8 a second at the default step and 55–58 at the fine step (21 on one core).
// Dragging through 10…69 lines at the default step, as this benchmark first did, showed 16 a second: 46 of its 60
// values drew the 24 lines again.
void guillocheLinesDragOnCanvas(benchmark::State& state, double phaseShift, int fewestLines, int values) {
    bench::startOffscreenApplication();
    double newDrawings = 0;
    double seconds = 0;
    for (auto _ : state) {
        const LayerPtr layer =
            std::make_shared<Layer>(LayerAttributes{.body = {PatternKind::guilloche, GuillocheConfig{}.clone()}});
        const auto document = PenloomDocument::create({.layers = {layer}});
        PenloomCanvas canvas(document, nullptr);
        canvas.resize(bench::kViewSize);
        QImage frame(bench::kViewSize, QImage::Format_RGB32);
        canvas.render(&frame);
        TaskPool::shared().waitUntilIdle();
        MainQueue::drain();
        canvas.render(&frame);
        QImage shown = frame.copy();

        DocumentEditor editor(document, nullptr);
        GuillocheConfig config;
        config.phaseShift = phaseShift;
        const auto start = Clock::now();
        auto next = start;
        for (int event = 0; event < kDragEvents; ++event) {
            config.lineCount = fewestLines + event % values;
            editor.setPatternConfig(layer, config.clone());
            next += kFrameInterval;
            while (Clock::now() < next) {
                MainQueue::drain();
                QCoreApplication::processEvents();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            canvas.render(&frame);
            if (frame != shown) {
                ++newDrawings;
                shown = frame.copy();
            }
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        TaskPool::shared().waitUntilIdle();
        MainQueue::drain();
    }
    state.counters["newDrawingsPerSecond"] = newDrawings / seconds;
}
BENCHMARK_CAPTURE(guillocheLinesDragOnCanvas, atTheDefaultStep, GuillocheConfig{}.phaseShift, 10, 15)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(guillocheLinesDragOnCanvas, atAFineStep, 4.5, 24, 40)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
