#include "Penloom/document/pipeline/StyleStage.h"
#include "Penloom/document/split/SplitStrategy.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/points/SparkleConfig.h"
#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "bench/support/DrawableA4.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <benchmark/benchmark.h>

namespace penloom {
namespace {

template <typename Config>
LayerBody presetWith(PatternKind kind, auto change) {
    auto config =
        std::make_shared<Config>(*dynamic_cast<const Config*>(LayerBody::preset(kind).pattern()->config.get()));
    change(*config);
    return LayerBody(kind, config);
}

/// The styled path of one share of a split, its engine path drawn once beforehand: the style stage alone.
void styleShare(benchmark::State& state, const LayerAttributes& layer) {
    const EngineKey key = EngineKey::of(layer, bench::kDrawableA4Landscape);
    const platform::Path share = computeEnginePath(key, platform::CancellationToken::never());
    const LayerStyling styling = LayerStyling::of(layer);
    for (auto _ : state) {
        const platform::Path styled = computeStyledPath(share, key, styling, platform::CancellationToken::never());
        benchmark::DoNotOptimize(styled.elementCount());
        state.counters["elements"] = static_cast<double>(styled.elementCount());
    }
}

/// Every other piece of the default jigsaw, wobbled in a grid of copies.
void jigsawShare(benchmark::State& state) {
    styleShare(state, {.body = presetWith<JigsawConfig>(PatternKind::jigsaw,
                                                        [](JigsawConfig& c) {
                                                            c.splitClassCount = 2;
                                                            c.splitResidue = 1;
                                                        }),
                       .renderStyle = {.line = LineStyle::wobble(), .repeats = RepeatStyle::grid()}});
}
BENCHMARK(jigsawShare)->Unit(benchmark::kMillisecond);

/// The larger half of the default cells, drawn plain.
void cellShare(benchmark::State& state) {
    styleShare(state, {.body = presetWith<CellularFieldConfig>(PatternKind::cellularField, [](CellularFieldConfig& c) {
                           c.cellAreaRange = platform::ClosedRange<double>{0.5, 1};
                       })});
}
BENCHMARK(cellShare)->Unit(benchmark::kMillisecond);

/// The roofs of the default cityscape, drawn plain: the share is checked against the whole drawing.
void cityscapeShare(benchmark::State& state) {
    styleShare(state, {.body = presetWith<CityscapeConfig>(PatternKind::cityscape, [](CityscapeConfig& c) {
                           c.elementFilter = CityscapeElement::roofs;
                       })});
}
BENCHMARK(cityscapeShare)->Unit(benchmark::kMillisecond);

/// The inner three of five nested copies of the default phyllotaxis, wobbled and stippled among all five.
void nestedCopies(benchmark::State& state) {
    const RenderStyle style{
        .line = LineStyle::wobble(),
        .fill = FillStyle::stipple(),
        .repeats = RepeatStyle::nested({.count = 5, .scale = 0.8, .indexRange = {{2, 4}}, .originX = 0.3})};
    styleShare(state, {.body = LayerBody::preset(PatternKind::phyllotaxis), .renderStyle = style});
}
BENCHMARK(nestedCopies)->Unit(benchmark::kMillisecond);

/// Whether the fill of a layer whose engine path has been delivered draws ink: what the split section measures in the
/// background each time the layer is done drawing.
void fillInk(benchmark::State& state, const LayerAttributes& attributes) {
    const Layer layer(attributes);
    while (layer.deliveredEnginePath(bench::kDrawableA4Landscape) == std::nullopt || layer.isWorking()) {
        platform::TaskPool::shared().waitUntilIdle();
        platform::MainQueue::drain();
    }
    const platform::Point centre = bench::kDrawableA4Landscape.center();
    for (auto _ : state) {
        const bool drawsInk = split_availability::fillDrawsInk(layer, bench::kDrawableA4Landscape, centre);
        benchmark::DoNotOptimize(drawsInk);
        state.counters["drawsInk"] = drawsInk ? 1 : 0;
    }
}

const RenderStyle kStippledGrid{
    .line = LineStyle::wobble(), .fill = FillStyle::stipple(), .repeats = RepeatStyle::grid()};

/// The default cells, stippled: a fill that draws.
void fillInkOfCells(benchmark::State& state) {
    fillInk(state, {.body = LayerBody::preset(PatternKind::cellularField), .renderStyle = kStippledGrid});
}
BENCHMARK(fillInkOfCells)->Unit(benchmark::kMillisecond);

/// The roofs of the default cityscape, stippled: open strokes, decided without drawing the fill.
void fillInkOfCityscapeRoofs(benchmark::State& state) {
    fillInk(state, {.body = presetWith<CityscapeConfig>(
                        PatternKind::cityscape, [](CityscapeConfig& c) { c.elementFilter = CityscapeElement::roofs; }),
                    .renderStyle = kStippledGrid});
}
BENCHMARK(fillInkOfCityscapeRoofs)->Unit(benchmark::kMillisecond);

/// The centres of the default sparkle's stars, stippled: the whole figure is filled and the share keeps none of it.
void fillInkOfSparkleCentres(benchmark::State& state) {
    fillInk(state, {.body = LayerBody::preset(PatternKind::sparkle),
                    .renderStyle = kStippledGrid,
                    .interleaveSelection = LayerInterleaveSelection{.cycleLength = 2, .residue = 0}});
}
BENCHMARK(fillInkOfSparkleCentres)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
