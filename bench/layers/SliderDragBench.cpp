#include "Penloom/document/layer/Layer.h"
#include "Penloom/patterns/lines/GuillocheConfig.h"
#include "bench/support/DrawableA4.h"
#include "bench/support/Median.h"
#include "platform/system/MainQueue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace penloom {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kEventInterval = std::chrono::milliseconds(16);
constexpr int kSliderEvents = 120;

class DraggedLayer : public Layer {
public:
    using Layer::Layer;
    using Layer::setBody;
};

/// The guilloche's "Lines" slider dragged back and forth with one value every 16 ms, as a pointer moves it: the time
/// between rendered paths that reach the main thread, and the number of them. The canvas's picture comes on top.
void guillocheLinesDrag(benchmark::State& state) {
    std::vector<double> intervals;
    std::size_t delivered = 0;
    for (auto _ : state) {
        DraggedLayer layer(LayerAttributes{});
        GuillocheConfig config;
        SharedPath shown;
        auto lastDelivery = Clock::now();
        auto next = Clock::now();
        for (int event = 0; event < kSliderEvents; ++event) {
            config.lineCount = 10 + event % 60;
            layer.setBody({PatternKind::guilloche, config.clone()});
            benchmark::DoNotOptimize(layer.renderedPath(bench::kDrawableA4Portrait));
            next += kEventInterval;
            while (Clock::now() < next) {
                platform::MainQueue::drain();
                if (SharedPath path = layer.renderedPath(bench::kDrawableA4Portrait);
                    path != shown && !path->isEmpty()) {
                    const auto now = Clock::now();
                    if (shown)
                        intervals.push_back(std::chrono::duration<double, std::milli>(now - lastDelivery).count());
                    shown = path, lastDelivery = now, ++delivered;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
    }
    state.counters["deliveries"] = static_cast<double>(delivered) / static_cast<double>(state.iterations());
    state.counters["medianIntervalMs"] = median(intervals);
}
BENCHMARK(guillocheLinesDrag)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
