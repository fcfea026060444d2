// A press of a class split's button on a layer with a wobble line: the section draws each class's share on the page
// first, so that a class whose lines another class draws over gets no layer. The heaviest drawings of the split sweep
// that offer it, split into as many classes as the slider allows.

#include "Penloom/document/PenloomDocument.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/document/model/NewLayers.h"
#include "Penloom/inspector/model/LayerSplitSectionModel.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"
#include "platform/system/UndoManager.h"

#include <benchmark/benchmark.h>

namespace penloom {
namespace {

void splitPressSettle() {
    do
        platform::TaskPool::shared().waitUntilIdle();
    while (platform::MainQueue::drain() > 0);
}

void classSplitPress(benchmark::State& state, PatternKind kind, std::int64_t preset, SplitStrategy strategy,
                     SplitParameter parameter, RenderStyle style = {.line = LineStyle::wobble()}) {
    DocumentProperties page;
    LayerAttributes layer{
        .name = "Src", .presetIndex = preset, .body = LayerBody::preset(kind, preset), .renderStyle = std::move(style)};
    layer.transform.offset = initialOffset(page, layer);
    PenloomDocumentModel model;
    model.page = page;
    model.layers = {std::make_shared<Layer>(layer)};
    const auto document = PenloomDocument::create(std::move(model));
    const LayerPtr source = document->model().layers[0];
    platform::UndoManager undoManager;
    DocumentEditor editor(document, &undoManager);
    for (const platform::Rect rect = page.drawableRect(); (void)source->subpathCount(rect), source->isWorking();
         splitPressSettle()) {
    }
    LayerSplitSectionModel section(editor, source, [] { return std::uint64_t{7}; });
    section.preview().appeared();
    splitPressSettle();
    section.preview().setStrategy(strategy);
    section.preview().setParameter(parameter, 24);
    splitPressSettle();
    std::size_t layers = 0;
    for (auto _ : state) {
        const std::vector<SplitButton> buttons = section.buttons();
        if (buttons.empty() || !section.perform(buttons.front().action)) {
            state.SkipWithError("the split was not made");
            return;
        }
        layers = document->model().layers.size();
        state.PauseTiming();
        undoManager.undo();
        splitPressSettle();
        section.preview().setStrategy(strategy);
        section.preview().setParameter(parameter, 24);
        splitPressSettle();
        state.ResumeTiming();
    }
    state.counters["layers"] = static_cast<double>(layers);
}

void splitPressInterleaveMoireWobble(benchmark::State& state) {
    classSplitPress(state, PatternKind::moire, 1, SplitStrategy::interleave, SplitParameter::interleaveCycle);
}
BENCHMARK(splitPressInterleaveMoireWobble)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void splitPressInterleaveGuillocheWobble(benchmark::State& state) {
    classSplitPress(state, PatternKind::guilloche, 1, SplitStrategy::interleave, SplitParameter::interleaveCycle);
}
BENCHMARK(splitPressInterleaveGuillocheWobble)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void splitPressRandomSparkleWobble(benchmark::State& state) {
    classSplitPress(state, PatternKind::sparkle, 0, SplitStrategy::random, SplitParameter::randomClassCount);
}
BENCHMARK(splitPressRandomSparkleWobble)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A wobble-lines fill: each share keeps the fill's strokes that go with its own outlines.
void splitPressInterleaveGuillocheWobbleFill(benchmark::State& state) {
    classSplitPress(state, PatternKind::guilloche, 0, SplitStrategy::interleave, SplitParameter::interleaveCycle,
                    {.fill = FillStyle::wobbleLines()});
}
BENCHMARK(splitPressInterleaveGuillocheWobbleFill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace penloom
