#include "Penloom/document/layer/Layer.h"
#include "Penloom/geometry/StrokeRasterizer.h"
#include "Penloom/patterns/fields/FlowFieldConfig.h"
#include "Penloom/patterns/lines/GuillocheConfig.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <benchmark/benchmark.h>

namespace penloom {
namespace {
using namespace platform;

class PatternLayer : public Layer {
public:
    explicit PatternLayer(LayerBody body) : Layer(LayerAttributes{}) { setBody(std::move(body)); }
};

/// The canvas's picture of a pattern with the page fitted to a 1280 × 720 window, which a dragged slider asks for
/// after each drawing.
void timePicture(benchmark::State& state, LayerBody body) {
    const Rect drawable{28, 28, 539, 785};
    const PatternLayer layer(std::move(body));
    SharedPath path = layer.renderedPath(drawable);
    while (path->isEmpty()) {
        TaskPool::shared().waitUntilIdle();
        MainQueue::drain();
        path = layer.renderedPath(drawable);
    }
    // The canvas's pen.
    const std::vector<DrawableStroke> strokes{{path, {.width = layer.stroke().widthPt(), .cap = LineCap::butt}}};
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    for (auto _ : state) {
        BitmapContext bitmap(kWidth, kHeight);
        rasterizeStrokes(strokes, kHeight / 842.0, {}, bitmap, CancellationToken::never());
    }
    state.counters["segments"] = static_cast<double>(path->elementCount());
    state.counters["widthPx"] = layer.stroke().widthPt() * kHeight / 842.0;
}

/// The default guilloche. `taskset -c 0-3 penloom-bench --benchmark_filter=PictureRebuild`.
// Under callgrind (all threads, setup left out) about 117 M instructions a picture, against 140 M when every band
// walked the whole path; the inking of the segments themselves is about 77 M of it.
void GuillochePictureRebuild(benchmark::State& state) {
    timePicture(state, LayerBody(PatternKind::guilloche, GuillocheConfig{}.clone()));
}
BENCHMARK(GuillochePictureRebuild)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// The flow field of preset 1 (curl noise, 120 steps) halfway through a drag of its Density, whose every step draws new
/// streamlines all over the page.
void FlowFieldPictureRebuild(benchmark::State& state) {
    FlowFieldConfig config;
    config.type = FlowFieldType::curl;
    config.density = 650;
    config.length = 120;
    config.turbulence = 2.5;
    config.seed = 7;
    config.syncFormulaFromDesign();
    timePicture(state, LayerBody(PatternKind::flowField, config.clone()));
}
BENCHMARK(FlowFieldPictureRebuild)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
