#include "Penloom/document/pipeline/SplitPreview.h"

#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/document/pipeline/LayerRenderCache.h"
#include "Penloom/engines/generative/LSystemEngine.h"
#include "Penloom/engines/grids/CellularFieldEngine.h"
#include "Penloom/engines/packing/GeometricPackingEngine.h"
#include "Penloom/engines/simulation/ContourFieldEngine.h"
#include "Penloom/engines/tilings/TruchetEngine.h"
#include "Penloom/geometry/PathTrimming.h"
#include "Penloom/geometry/SubpathSelection.h"
#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
#include "Penloom/styles/repeats/Repeats.h"

namespace penloom {
using platform::CancellationToken;
using platform::Path;

namespace {

/// The same engine input with another body.
EngineKey withBody(EngineKey key, LayerBody body) {
    key.body = std::move(body);
    return key;
}

/// The body that a split layer of class `residue` would hold, for the bodies that split themselves (text deals its
/// glyphs, doodles their drawn cells, jigsaws their pieces); none for the others, whose classes are subpaths of the
/// whole drawing.
std::optional<LayerBody> bodyOfClass(const SplitPreviewKey& key, std::int64_t residue) {
    const auto withClass = [&](auto record) {
        record.splitClassCount = key.classes.cycleLength;
        record.splitResidue = residue;
        record.splitRandomSeed = key.classes.randomSeed;
        return record;
    };
    if (const TextConfig* text = key.source.body.text())
        return LayerBody(withClass(*text));
    const PatternBody* pattern = key.source.body.pattern();
    if (!pattern)
        return std::nullopt;
    if (const auto* doodles = dynamic_cast<const DoodlesConfig*>(pattern->config.get()))
        return LayerBody(pattern->kind, std::make_shared<DoodlesConfig>(withClass(*doodles)));
    if (const auto* jigsaw = dynamic_cast<const JigsawConfig*>(pattern->config.get()))
        return LayerBody(pattern->kind, std::make_shared<JigsawConfig>(withClass(*jigsaw)));
    return std::nullopt;
}

/// The packed shapes of the larger sizes, drawn as the layer's own engine places them.
Path packedShapesFrom(double threshold, const LayerAttributes& layer, const platform::Rect& drawableRect) {
    const PatternBody* pattern = layer.body.pattern();
    const auto* packing = pattern ? dynamic_cast<const GeometricPackingConfig*>(pattern->config.get()) : nullptr;
    if (!packing || !(threshold > 0 && threshold < 1))
        return {};
    GeometricPackingParameters parameters = packing->engineParameters();
    parameters.radiusRankRange = platform::ClosedRange<double>{threshold, 1};
    return GeometricPackingEngine(parameters)
        .generatePath(EngineKey::of(layer, drawableRect).rect, CancellationToken::never());
}

/// Plain outlines of the copies from `first` on of those that the nest draws; none when there are none.
std::optional<RenderStyle> outlinesFrom(std::int64_t first, const RepeatStyle& repeats) {
    const auto* nested = repeats.parameters<NestedOutlinesParameters>();
    if (!nested || first < 1 || first >= nested->count)
        return std::nullopt;
    NestedOutlinesParameters later = *nested;
    const CopyIndexRange drawn = nested->indexRange.value_or(CopyIndexRange{0, nested->count - 1});
    later.indexRange = CopyIndexRange{std::max(first, drawn.lower), std::min(drawn.upper, nested->count - 1)};
    if (later.indexRange->upper < later.indexRange->lower)
        return std::nullopt;
    return RenderStyle{.repeats = RepeatStyle::nested(later)};
}

/// The steps at bracket depth `threshold` and deeper, fitted as the turtle fits the whole drawing.
Path branchesFrom(std::int64_t threshold, const LayerBody& body, const platform::Rect& rect) {
    const PatternBody* pattern = body.pattern();
    const auto* lSystem = pattern ? dynamic_cast<const LSystemConfig*>(pattern->config.get()) : nullptr;
    if (!lSystem || threshold < 1)
        return {};
    LSystemEngine engine = lSystem->engine();
    // A depth range changes the drawing, not the expansion, so the one command string serves both steps.
    const std::optional<std::string> commands = engine.expandedCommands();
    const std::int64_t depth = commands ? TurtleInterpreter::maxBracketDepth(*commands) : 0;
    if (depth < threshold)
        return {};
    engine.bracketDepthRange = platform::ClosedRange<std::int64_t>{threshold, depth};
    return TurtleInterpreter::drawPath(*commands, engine.turtleDrawing(), rect);
}

/// The tiles of one orientation, placed as the layer's engine stage places them; empty for another kind or class.
Path tilesOfOrientation(const LayerAttributes& layer, std::int64_t orientation, const platform::Rect& drawableRect) {
    const PatternBody* pattern = layer.body.pattern();
    const auto* truchet = pattern ? dynamic_cast<const TruchetConfig*>(pattern->config.get()) : nullptr;
    if (!truchet || (orientation != 0 && orientation != 1))
        return {};
    auto tiles = std::make_shared<TruchetConfig>(*truchet);
    tiles->orientationFilter = orientation;
    EngineKey key = EngineKey::of(layer, drawableRect);
    key.body = LayerBody(pattern->kind, std::move(tiles));
    key.interleaveSelection.reset();
    return computeEnginePath(key, CancellationToken::never());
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
    const bool selfSplitting = bodyOfClass(key, 0).has_value();
    const Path whole = computeEnginePath(key.source, cancellation);

    std::vector<Path> paths;
    for (std::int64_t residue = 0; residue < classCount && !cancellation.isCancelled(); ++residue) {
        Path members = selfSplitting ? computeEnginePath(withBody(key.source, *bodyOfClass(key, residue)), cancellation)
                                     : selectingSubpaths(whole, residue, classCount, seed);
        paths.push_back(
            styleWithinFigure(std::move(members), &whole, key.source.body, key.source.rect, key.styling, cancellation));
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
        // Where the new layer draws its copies: baked, nested and fitted as the whole nest is.
        const std::optional<RenderStyle> outlines = outlinesFrom(outline->splitIndex, layer.renderStyle.repeats);
        if (!outlines)
            return {};
        const LayerStyling styling{.bakedShape = layer.bakedShape, .renderStyle = *outlines};
        return styleWithinFigure(*cache.enginePath(layer, drawableRect), nullptr, layer.body,
                                 EngineKey::of(layer, drawableRect).rect, styling, CancellationToken::never())
            .transformed(placement);
    }
    if (std::holds_alternative<split::Decoration>(preview)) {
        // What the fill layer will draw: the fill of the drawing styled in full, fitted, placed and cut to the path
        // range as the layer's drawing is; the masks are left out, as every highlight leaves them out.
        LayerAttributes fill = layer;
        fill.renderPart = LayerRenderPart::fill;
        fill.negativeMasks.clear();
        StyledParts parts =
            computeStyledParts(*cache.enginePath(layer, drawableRect), EngineKey::of(layer, drawableRect),
                               LayerStyling::of(fill), CancellationToken::never());
        parts.outline.transform(placement);
        parts.fill.transform(placement);
        return cutPart(parts, fill, drawableRect.center());
    }
    // The share that a classification split gives the new layer, styled where the split layer styles it: in the
    // frame of the whole figure, drawing nothing that the figure does not.
    const auto styled = [&](Path part) {
        if (part.isEmpty())
            return part;
        const EngineKey key = EngineKey::of(layer, drawableRect);
        const Path figure = computeEnginePath(key.wholeFigure(), CancellationToken::never());
        return styleWithinFigure(std::move(part), &figure, layer.body, key.rect, LayerStyling::of(layer),
                                 CancellationToken::never())
            .transformed(placement);
    };
    if (const auto* packing = std::get_if<split::ByPackingSize>(&preview))
        return styled(packedShapesFrom(packing->threshold, layer, drawableRect));
    if (const auto* generation = std::get_if<split::ByGeneration>(&preview))
        return styled(branchesFrom(generation->threshold, layer.body, EngineKey::of(layer, drawableRect).rect));
    if (const auto* tiles = std::get_if<split::ByTileOrientation>(&preview))
        return styled(tilesOfOrientation(layer, tiles->orientation, drawableRect));
    if (const auto* levels = std::get_if<split::ByContourLevel>(&preview))
        return styled(contoursFrom(levels->threshold, layer, drawableRect));
    if (const auto* cells = std::get_if<split::ByCellArea>(&preview))
        return styled(cellsFrom(cells->threshold, layer, drawableRect));
    // Interleave splits show their classes instead.
    return {};
}

}  // namespace penloom
