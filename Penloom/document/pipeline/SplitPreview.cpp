#include "Penloom/document/pipeline/SplitPreview.h"

#include "Penloom/document/pipeline/LayerRenderCache.h"
#include "Penloom/engines/grids/CellularFieldEngine.h"
#include "Penloom/engines/simulation/ContourFieldEngine.h"
#include "Penloom/geometry/PathTrimming.h"
#include "Penloom/geometry/SubpathSelection.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/styles/repeats/Repeats.h"

namespace penloom {
using platform::CancellationToken;
using platform::Path;

namespace {

Path glyphsOfClass(const SplitPreviewKey& key, std::int64_t residue, const CancellationToken& cancellation) {
    TextConfig text = *key.source.body.text();
    text.splitClassCount = key.classes.cycleLength;
    text.splitResidue = residue;
    text.splitRandomSeed = key.classes.randomSeed;
    return computeEnginePath({.rect = key.source.rect, .body = std::move(text)}, cancellation);
}

Path outlinesFrom(std::int64_t first, const Path& shape, const RepeatStyle& repeats) {
    const auto* nested = repeats.parameters<NestedOutlinesParameters>();
    if (!nested || first < 1 || first >= nested->count)
        return {};
    // The split centres the outlines, so the preview leaves the style's origin out too.
    return applyNestedOutlines(shape, {.count = nested->count,
                                       .scale = nested->scale,
                                       .rotation = nested->rotation,
                                       .indexRange = CopyIndexRange{first, nested->count - 1}});
}

template <typename Config>
const Config* patternConfig(const LayerAttributes& layer) {
    const auto* pattern = layer.body.pattern();
    return pattern ? dynamic_cast<const Config*>(pattern->config.get()) : nullptr;
}

/// The levels from `threshold` to the last, drawn for the rectangle that the layer's engine draws in.
Path contoursFrom(std::int64_t threshold, const LayerAttributes& layer, const platform::Rect& drawableRect) {
    const auto* config = patternConfig<ContourFieldConfig>(layer);
    if (!config || config->levelCount < 2 || threshold < 1 || threshold >= config->levelCount)
        return {};
    ContourFieldEngine engine(*config);
    engine.levelIndexRange = platform::ClosedRange<std::int64_t>{threshold, config->levelCount - 1};
    return engine.generatePath(EngineKey::of(layer, drawableRect).rect, CancellationToken::never());
}

/// The cells whose area rank lies from `threshold` to 1, drawn for the rectangle that the layer's engine draws in.
Path cellsFrom(double threshold, const LayerAttributes& layer, const platform::Rect& drawableRect) {
    const auto* config = patternConfig<CellularFieldConfig>(layer);
    if (!config || !(threshold > 0 && threshold < 1))
        return {};
    CellularFieldEngine engine(*config);
    engine.cellAreaRange = platform::ClosedRange<double>{threshold, 1};
    return engine.generatePath(EngineKey::of(layer, drawableRect).rect, CancellationToken::never());
}

}  // namespace

SplitPreviewKey SplitPreviewKey::of(const LayerAttributes& layer, const split::Interleave& classes,
                                    const platform::Rect& drawableRect) {
    auto source = EngineKey::of(layer, drawableRect);
    source.interleaveSelection.reset();
    return {std::move(source), classes, LayerStyling::of(layer), layer.transform.matrix(drawableRect)};
}

std::vector<Path> computeSplitClassPaths(const SplitPreviewKey& key, const CancellationToken& cancellation) {
    const auto [classCount, seed] = key.classes;
    const bool isText = key.source.body.type() == LayerType::text;
    const Path whole = isText ? Path{} : computeEnginePath(key.source, cancellation);

    std::vector<Path> paths;
    for (std::int64_t residue = 0; residue < classCount && !cancellation.isCancelled(); ++residue) {
        Path members =
            isText ? glyphsOfClass(key, residue, cancellation) : selectingSubpaths(whole, residue, classCount, seed);
        paths.push_back(key.styling.apply(std::move(members), key.source.body, cancellation));
        paths.back().transform(key.placement);
    }
    return paths;
}

Path computeSplitHighlight(const LayerSplitPreview& preview, const LayerAttributes& layer, LayerRenderCache& cache,
                           const platform::Rect& drawableRect) {
    const platform::AffineTransform placement = layer.transform.matrix(drawableRect);

    if (const auto* position = std::get_if<split::ByPosition>(&preview))
        return trimPath(*cache.renderedPath(layer, drawableRect), std::clamp(position->fraction, 0.0, 1.0), 1);
    if (const auto* outline = std::get_if<split::ByOutline>(&preview)) {
        const Path shape = layer.bakedShape.apply(*cache.enginePath(layer, drawableRect));
        return outlinesFrom(outline->splitIndex, shape, layer.renderStyle.repeats).transformed(placement);
    }
    if (std::holds_alternative<split::Decoration>(preview)) {
        const LayerStyling fillAlone{layer.bakedShape, layer.renderStyle, LayerRenderPart::decoration};
        return fillAlone.apply(*cache.enginePath(layer, drawableRect), layer.body, CancellationToken::never())
            .transformed(placement);
    }
    if (const auto* levels = std::get_if<split::ByContourLevel>(&preview))
        return contoursFrom(levels->threshold, layer, drawableRect).transformed(placement);
    if (const auto* cells = std::get_if<split::ByCellArea>(&preview))
        return cellsFrom(cells->threshold, layer, drawableRect).transformed(placement);
    // Interleave splits show their classes instead. The rest select tiles, packed shapes or branches, and no available
    // pattern kind draws those.
    return {};
}

}  // namespace penloom
