#include "Penloom/document/pipeline/SplitPreview.h"

#include "Penloom/document/pipeline/LayerRenderCache.h"
#include "Penloom/engines/tilings/TruchetEngine.h"
#include "Penloom/geometry/PathTrimming.h"
#include "Penloom/geometry/SubpathSelection.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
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

/// The jigsaw's own layer, if it is one.
const JigsawConfig* jigsawOf(const LayerBody& body) {
    const PatternBody* pattern = body.pattern();
    return pattern ? dynamic_cast<const JigsawConfig*>(pattern->config.get()) : nullptr;
}

/// The closed outlines of one class of pieces, exactly as the split layer of that class draws them.
Path piecesOfClass(const SplitPreviewKey& key, const JigsawConfig& jigsaw, std::int64_t residue,
                   const CancellationToken& cancellation) {
    auto pieces = std::make_shared<JigsawConfig>(jigsaw);
    pieces->splitClassCount = key.classes.cycleLength;
    pieces->splitResidue = residue;
    pieces->splitRandomSeed = key.classes.randomSeed;
    EngineKey source = key.source;
    source.body = LayerBody(PatternKind::jigsaw, std::move(pieces));
    return computeEnginePath(source, cancellation);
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

/// The tiles of one orientation, unfitted, for the stroke-inset rectangle; empty for another kind or class.
Path tilesOfOrientation(const LayerAttributes& layer, std::int64_t orientation, const platform::Rect& drawableRect) {
    const PatternBody* pattern = layer.body.pattern();
    const auto* truchet = pattern ? dynamic_cast<const TruchetConfig*>(pattern->config.get()) : nullptr;
    if (!truchet || (orientation != 0 && orientation != 1))
        return {};
    TruchetEngine engine(*truchet);
    engine.orientationFilter = orientation;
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
    const JigsawConfig* jigsaw = jigsawOf(key.source.body);
    // Texts and jigsaws deal out glyphs and pieces themselves; the rest are dealt by subpath of one run.
    const Path whole = isText || jigsaw ? Path{} : computeEnginePath(key.source, cancellation);

    std::vector<Path> paths;
    for (std::int64_t residue = 0; residue < classCount && !cancellation.isCancelled(); ++residue) {
        Path members = isText   ? glyphsOfClass(key, residue, cancellation)
                       : jigsaw ? piecesOfClass(key, *jigsaw, residue, cancellation)
                                : selectingSubpaths(whole, residue, classCount, seed);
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
    if (const auto* tiles = std::get_if<split::ByTileOrientation>(&preview)) {
        const Path chosen = tilesOfOrientation(layer, tiles->orientation, drawableRect);
        if (chosen.isEmpty())
            return {};
        return LayerStyling::of(layer).apply(chosen, layer.body, CancellationToken::never()).transformed(placement);
    }
    // Interleave splits show their classes instead. The rest select contours, cells, packed shapes or branches,
    // and no available pattern kind draws those.
    return {};
}

}  // namespace penloom
