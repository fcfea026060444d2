#include "Penloom/document/layer/Layer.h"
#include "Penloom/document/pipeline/EngineStage.h"
#include "Penloom/document/split/SplitStrategy.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "bench/support/DrawableA4.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <benchmark/benchmark.h>

#include <chrono>

// Whether Move Fill is offered: whether the fill of a layer, its engine path delivered, puts ink on the page. The split
// section measures it in the background once it shows where the layer has not drawn its fill yet; these are the slowest
// presets and fills of a sweep over all. Where the layer has drawn it for the canvas, the section answers at once from
// what it drew (`asDrawn`): the worst shares of the sweep are timed both ways.

namespace penloom {
namespace {

/// The preset on a portrait A4 page with `fill`, or the share of it that `selection` keeps.
LayerAttributes offerLayer(PatternKind kind, std::int64_t preset, const FillStyle& fill,
                           std::optional<LayerInterleaveSelection> selection = std::nullopt) {
    LayerAttributes layer{.presetIndex = preset, .body = LayerBody::preset(kind, preset)};
    layer.renderStyle.fill = fill;
    layer.interleaveSelection = selection;
    return layer;
}

void moveFillOffer(benchmark::State& state, const LayerAttributes& layer) {
    const platform::Rect rect = bench::kDrawableA4Portrait;
    const platform::Path engine = computeEnginePath(EngineKey::of(layer, rect), platform::CancellationToken::never());
    for (auto _ : state) {
        const bool offered = split_availability::fillDrawsInk(layer, engine, rect, rect.center());
        benchmark::DoNotOptimize(offered);
        state.counters["offered"] = offered ? 1 : 0;
    }
}

const LayerInterleaveSelection kRandomHalf{.cycleLength = 2, .residue = 1, .randomSeed = 7};

/// Moiré preset 6 with wobble lines: the slowest source.
void moveFillOfferMoireWobble(benchmark::State& state) {
    moveFillOffer(state, offerLayer(PatternKind::moire, 5, FillStyle::wobbleLines()));
}
BENCHMARK(moveFillOfferMoireWobble)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Half of guilloche preset 1 dealt at random, stippled: the whole figure is filled for the share.
void moveFillOfferGuillocheStippleShare(benchmark::State& state) {
    moveFillOffer(state, offerLayer(PatternKind::guilloche, 0, FillStyle::stipple(), kRandomHalf));
}
BENCHMARK(moveFillOfferGuillocheStippleShare)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same with wobble lines: the slowest share.
void moveFillOfferGuillocheWobbleShare(benchmark::State& state) {
    moveFillOffer(state, offerLayer(PatternKind::guilloche, 0, FillStyle::wobbleLines(), kRandomHalf));
}
BENCHMARK(moveFillOfferGuillocheWobbleShare)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The second half of moiré preset 2 with wobble lines, as Split into 2 by position leaves it: a path range is measured
/// on the whole fill.
void moveFillOfferMoireWobblePositionShare(benchmark::State& state) {
    LayerAttributes layer = offerLayer(PatternKind::moire, 1, FillStyle::wobbleLines());
    layer.pathRange = {.lower = 0.5, .upper = 1};
    moveFillOffer(state, layer);
}
BENCHMARK(moveFillOfferMoireWobblePositionShare)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The lower levels of contour field preset 6 with wobble lines, as Split into 2 by level leaves them: the engine draws
/// the share, and the fill is taken from the whole field.
void moveFillOfferContourWobbleLevelShare(benchmark::State& state) {
    LayerAttributes layer = offerLayer(PatternKind::contourField, 5, FillStyle::wobbleLines());
    auto config = std::make_shared<ContourFieldConfig>(
        *dynamic_cast<const ContourFieldConfig*>(layer.body.pattern()->config.get()));
    config->levelIndexRange =
        platform::ClosedRange<std::int64_t>{0, std::max<std::int64_t>(config->levelCount / 2, 1) - 1};
    layer.body = LayerBody(PatternKind::contourField, config);
    moveFillOffer(state, layer);
}
BENCHMARK(moveFillOfferContourWobbleLevelShare)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The lower levels of contour field preset 6 with wobble lines, as Split into 2 by level leaves them.
LayerAttributes contourLowerLevels() {
    LayerAttributes layer = offerLayer(PatternKind::contourField, 5, FillStyle::wobbleLines());
    auto config = std::make_shared<ContourFieldConfig>(
        *dynamic_cast<const ContourFieldConfig*>(layer.body.pattern()->config.get()));
    config->levelIndexRange =
        platform::ClosedRange<std::int64_t>{0, std::max<std::int64_t>(config->levelCount / 2, 1) - 1};
    layer.body = LayerBody(PatternKind::contourField, config);
    return layer;
}

/// The first half of a Split into 2 by position.
LayerAttributes firstHalf(LayerAttributes layer) {
    layer.pathRange = {.lower = 0, .upper = 0.5};
    return layer;
}

/// The four slowest offers of the sweep, as the split section shows on each share.
LayerAttributes slowestOffer(int which) {
    switch (which) {
    case 0:
        return firstHalf(offerLayer(PatternKind::moire, 1, FillStyle::wobbleLines()));
    case 1:
        return contourLowerLevels();
    case 2:
        return firstHalf(offerLayer(PatternKind::disorderedGrid, 3, FillStyle::spiral()));
    default:
        return offerLayer(PatternKind::guilloche, 0, FillStyle::stipple(), kRandomHalf);
    }
}

const char* const kSlowestOfferNames[] = {
    "moire 2 wobble lines position share 1", "contour field 6 wobble lines level share 1",
    "disordered grid 4 spiral position share 1", "guilloche 1 stipple random share"};

/// Measured in the background from the engine's path, as the section does where the layer has not drawn its fill.
void moveFillOfferMeasured(benchmark::State& state) {
    state.SetLabel(kSlowestOfferNames[state.range(0)]);
    moveFillOffer(state, slowestOffer(static_cast<int>(state.range(0))));
}
BENCHMARK(moveFillOfferMeasured)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Answered from the outline and the fill that the layer has drawn, as the section does where the canvas drew them.
void moveFillOfferAsDrawn(benchmark::State& state) {
    state.SetLabel(kSlowestOfferNames[state.range(0)]);
    const platform::Rect rect = bench::kDrawableA4Portrait;
    const Layer layer(slowestOffer(static_cast<int>(state.range(0))));
    // How long the layer takes to draw, beside which the answer is timed.
    const auto drawStart = std::chrono::steady_clock::now();
    for (;; platform::MainQueue::drain()) {
        (void)layer.visiblePath(rect, rect.center());
        if (!layer.isWorking())
            break;
        platform::TaskPool::shared().waitUntilIdle();
    }
    state.counters["drawingMs"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawStart).count();
    for (auto _ : state) {
        const std::optional<bool> offered = split_availability::fillDrawsInkAsDrawn(layer, rect, rect.center());
        benchmark::DoNotOptimize(offered);
        state.counters["offered"] = offered.value_or(false) ? 1 : 0;
        state.counters["answered"] = offered ? 1 : 0;
    }
}
BENCHMARK(moveFillOfferAsDrawn)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The default sparkle with crosshatch.
void moveFillOfferSparkleCrosshatch(benchmark::State& state) {
    moveFillOffer(state, offerLayer(PatternKind::sparkle, 0, FillStyle::crosshatch()));
}
BENCHMARK(moveFillOfferSparkleCrosshatch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace penloom
