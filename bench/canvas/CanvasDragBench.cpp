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
constexpr int kEvents = 120;

/// The default guilloche's "Lines" slider dragged with one value every 16 ms, as a pointer moves it, and the canvas
/// drawn at the same pace, as a screen refreshes: how many of its frames show a new drawing each second. The engine,
/// the picture and the frames all count. Run it on the cores the goal names (60 a second):
/// `taskset -c 0-3 penloom-bench --benchmark_filter=guillocheLinesDragOnCanvas`.
// On 4 cores of a machine loaded about three times over (release build), interleaved: 10.1 a second (10.0, 9.7, 10.6)
// against 8.1 (8.1, 7.6, 8.5) when the next picture waited for the next frame to be asked for; 12.4 at twice over.
void guillocheLinesDragOnCanvas(benchmark::State& state) {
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
        const auto start = Clock::now();
        auto next = start;
        for (int event = 0; event < kEvents; ++event) {
            config.lineCount = 10 + event % 60;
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
BENCHMARK(guillocheLinesDragOnCanvas)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
