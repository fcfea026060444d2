/*
 * Condenses the selected layers into a few flags and, from these, decides which fill kinds the
 * picker offers. `of` visits the layers once per flag: for some flags one layer is enough, for
 * others all must agree. `availableFillKinds` then works from the stored flags alone, without the
 * layers.
 */
#include "Penloom/inspector/model/RenderStyleSectionInputs.h"

#include "Penloom/styles/fills/FillShapes.h"

#include <algorithm>

namespace penloom {
namespace {

using enum PatternKind;

/// The kinds whose paths close regions that a ring fill follows well.
constexpr PatternKind kRingFillKinds[] = {superformula,     superellipse,   constantWidth,  sacredGeometry,
                                          polygonMandala,   phyllotaxis,    halton,         cellularField,
                                          geometricPacking, tessellation,   hyperbolicTiling, disorderedGrid,
                                          fieldGrid,        subdivision,    contourField,   quasicrystal,
                                          differentialGrowth};

bool isIn(PatternKind kind, std::span<const PatternKind> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

/// The kinds that take a fill whatever their geometry: those with ring fills, and the jigsaw's pieces.
bool takesFill(PatternKind kind) {
    return kind == jigsaw || isIn(kind, kRingFillKinds);
}

bool canTakeFill(const Layer& layer, const platform::Rect& drawableRect) {
    // Asked first, so that for these kinds no path is requested.
    if (const PatternBody* pattern = layer.body().pattern(); pattern && takesFill(pattern->kind))
        return true;
    // A layer without a path counts as fillable, so the fill part does not vanish while the
    // geometry is missing.
    const std::optional<SharedPath> path = layer.deliveredEnginePath(drawableRect);
    return !path || pathHasClosedSubpath(**path);
}

}  // namespace

RenderStyleSectionInputs RenderStyleSectionInputs::of(const std::vector<LayerPtr>& layers,
                                                      const platform::Rect& drawableRect) {
    RenderStyleSectionInputs inputs;
    // Needed because `all_of` is true for an empty list: both "alone" flags would be set, hiding
    // the line and the fill together.
    if (layers.empty())
        return inputs;
    const auto kindOf = [](const LayerPtr& layer) -> std::optional<PatternKind> {
        const PatternBody* pattern = layer->body().pattern();
        return pattern ? std::optional(pattern->kind) : std::nullopt;
    };
    inputs.patternKind = kindOf(layers.front());
    // Two `halton` layers keep the kind; `halton` with `jigsaw`, or with a layer that is no
    // pattern, clears it.
    if (std::ranges::any_of(layers, [&](const LayerPtr& layer) { return kindOf(layer) != inputs.patternKind; }))
        inputs.patternKind.reset();
    inputs.fillSupported =
        std::ranges::any_of(layers, [&](const LayerPtr& layer) { return canTakeFill(*layer, drawableRect); });
    inputs.allowsRingFill =
        std::ranges::none_of(layers, [](const LayerPtr& layer) { return layer->body().type() == LayerType::text; });
    // Read after the paths were requested above, so work that a request starts is counted too.
    inputs.isRenderingAsync = std::ranges::any_of(layers, [](const LayerPtr& layer) { return layer->isWorking(); });
    inputs.drawsOutlineAlone = std::ranges::all_of(
        layers, [](const LayerPtr& layer) { return layer->renderPart() == LayerRenderPart::outline; });
    inputs.drawsFillAlone = std::ranges::all_of(layers, [](const LayerPtr& layer) {
        return layer->renderPart() == LayerRenderPart::fill || layer->renderPart() == LayerRenderPart::decoration;
    });
    return inputs;
}

std::vector<FillKind> RenderStyleSectionInputs::availableFillKinds(FillKind current) const {
    // An unset kind, from mixed layers or layers without a pattern, does not rule the rings out.
    const bool ringsAllowed = allowsRingFill && (!patternKind || isIn(*patternKind, kRingFillKinds));
    std::vector<FillKind> kinds;
    for (const FillKind kind : platform::allCases<FillKind>()) {
        const bool isRing = kind == FillKind::concentric || kind == FillKind::spiral;
        // `none` stays when it is the current kind, so the picker can still show its value.
        if (kind == FillKind::none && drawsFillAlone && current != FillKind::none)
            continue;
        // A `jigsaw` layer whose fill is `spiral` is offered `spiral` but not `concentric`.
        if (!isRing || ringsAllowed || kind == current)
            kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace penloom
