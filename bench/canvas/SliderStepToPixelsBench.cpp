#include "Penloom/canvas/PenloomCanvas.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/document/page/PageOrientation.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "bench/canvas/CanvasBenchDocument.h"
#include "bench/support/Median.h"
#include "bench/support/SliderDrags.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace penloom {
namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;
/// The canvas of a window and the orientation of its page.
struct Window {
    QSize canvas;
    PageOrientation orientation;
};
/// A document window on a 1600 × 1000 screen.
constexpr Window kWindow{{1180, 900}, PageOrientation::portrait};
/// A window filling that screen with a landscape page, as new documents have by default, whose width sets the scale:
/// the default pen is a little over 2 pixels wide.
constexpr Window kFullScreenWindow{{1298, 960}, PageOrientation::landscape};
constexpr auto kGiveUp = std::chrono::milliseconds(200);
constexpr int kPixelSteps = 40;

/// Notes each paint of a widget.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

/// A slider of a preset dragged with its arrow keys, in a window's canvas: the time from each step to the first frame
/// whose pixels show it. Everything between counts: the engine, the render style, the picture and the frame, with
/// frames painted by the toolkit when the canvas asks for one, into the window's backing store, as a window paints
/// them; only the upload to the screen is left out. The times are meant for four cores:
/// `taskset -c 0-3 penloom-bench --benchmark_filter=sliderStepToPixels`.
void sliderStepToPixels(benchmark::State& state, const bench::SliderDrag& drag, Window window,
                        std::size_t presetIndex) {
    bench::startOffscreenApplication();
    std::vector<double> latencies;
    int unseen = 0;
    for (auto _ : state) {
        const PatternConfigPtr& preset = PatternConfigCodingRegistry::presets(drag.kind).at(presetIndex);
        const LayerPtr layer = std::make_shared<Layer>(LayerAttributes{.body = {drag.kind, preset->clone()}});
        const auto document = PenloomDocument::create({.page = {.orientation = window.orientation}, .layers = {layer}});
        PenloomCanvas canvas(document, nullptr);
        canvas.resize(window.canvas);
        canvas.show();
        PaintWatch watch;
        canvas.installEventFilter(&watch);
        const auto* frame = dynamic_cast<const QImage*>(canvas.backingStore()->paintDevice());
        if (!frame) {
            state.SkipWithError("the platform's backing store is no image");
            return;
        }
        const auto settle = [&] {
            do {
                TaskPool::shared().waitUntilIdle();
                MainQueue::drain();
                QCoreApplication::processEvents();
            } while (canvas.isRendering());
            QCoreApplication::processEvents();
        };
        settle();
        QImage shown = frame->copy();

        DocumentEditor editor(document, nullptr);
        std::unique_ptr<PatternConfig> config = preset->clone();
        bench::DragValues values(drag, *config);
        for (int index = 0; index < kPixelSteps; ++index) {
            drag.field.write(*config, values.next());
            watch.painted = false;
            const auto start = Clock::now();
            editor.setPatternConfig(layer, config->clone());
            bool seen = false;
            while (!seen && Clock::now() - start < kGiveUp) {
                MainQueue::drain();
                QCoreApplication::processEvents();
                if (!std::exchange(watch.painted, false)) {
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                    continue;
                }
                seen = *frame != shown;
            }
            if (seen)
                latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            else
                ++unseen;
            settle();
            shown = frame->copy();
        }
    }
    state.counters["medianMs"] = median(latencies);
    state.counters["worstMs"] = latencies.empty() ? 0 : std::ranges::max(latencies);
    state.counters["unseen"] = unseen;
}

// Each drag in a window's canvas, and in one filling the screen: from the second preset, and from the first, which a
// new document of the kind shows ("FirstPreset").
const bool registeredPixelSteps = [] {
    for (const auto& [preset, presetSuffix] : {std::pair<std::size_t, const char*>{1, ""}, {0, "FirstPreset"}})
        for (const auto& [windowSuffix, window] : {std::pair{"", kWindow}, std::pair{"FullScreen", kFullScreenWindow}})
            bench::registerEachDrag("sliderStepToPixels", std::string(windowSuffix) + presetSuffix,
                                    [window, preset](benchmark::State& state, const bench::SliderDrag& drag) {
                                        sliderStepToPixels(state, drag, window, preset);
                                    });
    return true;
}();

}  // namespace
}  // namespace penloom
