#include "Penloom/document/layer/Layer.h"
#include "Penloom/document/page/DocumentProperties.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "bench/support/Median.h"
#include "bench/support/SliderDrags.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace penloom {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kStageSteps = 40;

class SteppedLayer : public Layer {
public:
    using Layer::Layer;
    using Layer::setBody;
};

/// The stage that each step of a slider of preset 1 runs before the canvas: the engine and the render style, from
/// the layer's new body to the styled path that reaches the main thread, on the default page. The same drags as
/// `sliderStepToPixels`, without the picture.
void sliderStepStage(benchmark::State& state, const bench::SliderDrag& drag) {
    const platform::Rect drawable = DocumentProperties::fromSettings().drawableRect();
    std::vector<double> latencies;
    for (auto _ : state) {
        const PatternConfigPtr& preset = PatternConfigCodingRegistry::presets(drag.kind).at(1);
        SteppedLayer layer(LayerAttributes{.body = {drag.kind, preset->clone()}});
        const auto settle = [&] {
            SharedPath path;
            do {
                platform::TaskPool::shared().waitUntilIdle();
                platform::MainQueue::drain();
                path = layer.renderedPath(drawable);
            } while (layer.isWorking());
            return path;
        };
        SharedPath shown = settle();
        std::unique_ptr<PatternConfig> config = preset->clone();
        bench::DragValues values(drag, *config);
        for (int index = 0; index < kStageSteps; ++index) {
            drag.field.write(*config, values.next());
            const auto start = Clock::now();
            layer.setBody({drag.kind, config->clone()});
            SharedPath path = layer.renderedPath(drawable);
            // Looks again every 50 µs, as a main thread that waits for events would, leaving the cores to the stage.
            while (path == shown || layer.isWorking()) {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                platform::MainQueue::drain();
                path = layer.renderedPath(drawable);
            }
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            shown = settle();
        }
    }
    state.counters["medianMs"] = median(latencies);
    state.counters["worstMs"] = latencies.empty() ? 0 : std::ranges::max(latencies);
}

const bool registeredStages =
    bench::registerEachDrag("sliderStepStage", "", [](benchmark::State& state, const bench::SliderDrag& drag) {
        sliderStepStage(state, drag);
    });

}  // namespace
}  // namespace penloom
