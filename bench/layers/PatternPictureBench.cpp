#include "Penloom/document/layer/Layer.h"
#include "Penloom/geometry/StrokeRasterizer.h"
#include "Penloom/patterns/fields/FlowFieldConfig.h"
#include "Penloom/patterns/lines/GuillocheConfig.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace penloom {
namespace {
using namespace platform;

class PatternLayer : public Layer {
public:
    explicit PatternLayer(LayerBody body) : Layer(LayerAttributes{}) { setBody(std::move(body)); }
};

/// A4 portrait, in points, and its drawable area within the default margins.
constexpr Size kPicturePage{595.28, 841.89};
constexpr Rect kPictureDrawable{28, 28, 539, 785};

/// The layer's rendered path once its engine has finished, with the canvas's pen.
std::vector<DrawableStroke> canvasStrokes(LayerBody body) {
    const PatternLayer layer(std::move(body));
    SharedPath path = layer.renderedPath(kPictureDrawable);
    while (path->isEmpty()) {
        TaskPool::shared().waitUntilIdle();
        MainQueue::drain();
        path = layer.renderedPath(kPictureDrawable);
    }
    return {{path, {.width = layer.stroke().widthPt(), .cap = LineCap::butt}}};
}

/// The picture of the strokes in a view of `viewWidth` × `viewHeight` pixels over the page's centre, at `scale`.
void timeView(benchmark::State& state, const std::vector<DrawableStroke>& strokes, int viewWidth, int viewHeight,
              double scale) {
    const Point origin{kPicturePage.width / 2 * scale - viewWidth / 2.0,
                       kPicturePage.height / 2 * scale - viewHeight / 2.0};
    BitmapContext bitmap(viewWidth, viewHeight, BitmapContext::UnclearedPixels{});
    for (auto _ : state)
        rasterizeStrokes(strokes, scale, origin, bitmap, CancellationToken::never());
    state.counters["segments"] = static_cast<double>(strokes.front().path->elementCount());
    state.counters["widthPx"] = strokes.front().style.width * scale;
}

/// The canvas's picture of a pattern with the page fitted to a 1280 × 720 window, which a dragged slider asks for
/// after each drawing.
void timePicture(benchmark::State& state, LayerBody body) {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    const std::vector<DrawableStroke> strokes = canvasStrokes(std::move(body));
    for (auto _ : state) {
        BitmapContext bitmap(kWidth, kHeight);
        rasterizeStrokes(strokes, kHeight / 842.0, {}, bitmap, CancellationToken::never());
    }
    state.counters["segments"] = static_cast<double>(strokes.front().path->elementCount());
    state.counters["widthPx"] = strokes.front().style.width * kHeight / 842.0;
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
LayerBody flowFieldMidDensityDrag() {
    FlowFieldConfig config;
    config.type = FlowFieldType::curl;
    config.density = 650;
    config.length = 120;
    config.turbulence = 2.5;
    config.seed = 7;
    config.syncFormulaFromDesign();
    return {PatternKind::flowField, config.clone()};
}

void FlowFieldPictureRebuild(benchmark::State& state) {
    timePicture(state, flowFieldMidDensityDrag());
}
BENCHMARK(FlowFieldPictureRebuild)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// Contour field preset 1 with its Detail, level count and frequency up, whose zoomed pictures are the slowest.
LayerBody heavyContourField() {
    auto config = PatternConfigCodingRegistry::presets(PatternKind::contourField).front()->clone();
    auto& contours = dynamic_cast<ContourFieldConfig&>(*config);
    contours.perlinOctaves = 6;
    contours.levelCount = 60;
    contours.perlinFrequency = 5.85;
    return {PatternKind::contourField, std::move(config)};
}

LayerBody firstPreset(PatternKind kind) {
    return {kind, PatternConfigCodingRegistry::presets(kind).front()->clone()};
}

/// The picture of a document window's canvas, 1180 × 900 pixels with an A4 portrait page fitted to it, zoomed in by
/// the argument as the wheel does, about the page's centre. One core and four:
/// `taskset -c 4 penloom-bench --benchmark_filter=PictureInWindow` and `taskset -c 0-3 …`.
// Medians on a loaded machine, 1 core against 4: the flow field mid-drag 8.4-9.8 / 2.5-3.7 ms fitted (55,700
// segments, 1.4 px wide; 12.5-14.2 / 3.6-6.1 ms with the coverage in doubles, four pixels of a row a register), the
// heavy contour field 20.4-21.7 / 6.4-8.7 ms fitted (31.9-35.7 / 9.3-10.2 ms before) and 20.9-22.5 / 6.5-9.1 ms at
// 4×. Under callgrind, one picture with all threads: the flow field 75 M instructions (99 M before, 83 M of them
// inking at about 1,000 a segment), the heavy contour field 158 M fitted (213 M before) and 160 M at 4×.
void timeWindowPicture(benchmark::State& state, LayerBody body) {
    constexpr int kWindowWidth = 1180;
    constexpr int kWindowHeight = 900;
    constexpr double kFitBorder = 40;
    const double fitted = std::min((kWindowWidth - 2 * kFitBorder) / kPicturePage.width,
                                   (kWindowHeight - 2 * kFitBorder) / kPicturePage.height);
    timeView(state, canvasStrokes(std::move(body)), kWindowWidth, kWindowHeight,
             fitted * static_cast<double>(state.range(0)));
}

void FlowFieldDragPictureInWindow(benchmark::State& state) {
    timeWindowPicture(state, flowFieldMidDensityDrag());
}
void FlowFieldPictureInWindow(benchmark::State& state) {
    timeWindowPicture(state, firstPreset(PatternKind::flowField));
}
void QuasicrystalPictureInWindow(benchmark::State& state) {
    timeWindowPicture(state, firstPreset(PatternKind::quasicrystal));
}
void GuillochePictureInWindow(benchmark::State& state) {
    timeWindowPicture(state, firstPreset(PatternKind::guilloche));
}
void HeavyContourFieldPictureInWindow(benchmark::State& state) {
    timeWindowPicture(state, heavyContourField());
}
/// Fitted to the window, and zoomed in twice and four times about the page centre, as a turning wheel does.
void windowZooms(benchmark::internal::Benchmark* bench) {
    bench->ArgName("zoom")->Arg(1)->Arg(2)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(FlowFieldDragPictureInWindow)->Apply(windowZooms);
BENCHMARK(FlowFieldPictureInWindow)->Apply(windowZooms);
BENCHMARK(QuasicrystalPictureInWindow)->Apply(windowZooms);
BENCHMARK(GuillochePictureInWindow)->Apply(windowZooms);
BENCHMARK(HeavyContourFieldPictureInWindow)->Apply(windowZooms);

}  // namespace
}  // namespace penloom
