/*
 * Turns a layer's attributes into drawable paths in a chain: engine path, styling or baked shape,
 * placement by the layer's transform, then the cut to masks and path range. The engine, style and
 * split stages go through background memos, which may answer with an older delivery. The later
 * stages run on the calling thread and are keyed by the shared pointers of the stage before.
 * Handing on the same pointer for unchanged geometry is therefore what keeps the whole chain from
 * recomputing. The engine memo is asked first, and its delivered key then tells the styling which
 * input the path at hand really came from.
 */
#include "Penloom/document/pipeline/LayerRenderCache.h"

#include "Penloom/document/pipeline/ContentBounds.h"
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/geometry/PathTrimming.h"

namespace penloom {
using platform::Path;
using platform::Rect;

namespace {

/// `value`, or one empty value that everybody shares.
template <typename Value>
std::shared_ptr<const Value> orEmpty(std::shared_ptr<const Value> value = nullptr) {
    // One object for each `Value` type, so that repeated empty answers have the same address and
    // still match in caches that compare paths by pointer.
    static const auto empty = std::make_shared<const Value>();
    return value ? value : empty;
}

/// Whether the style stage gives the layer's drawing as its outline and its fill apart: for a layer that draws one of
/// them, and for a filled layer, whose parts tell whether its fill puts ink on paper.
bool stylesInParts(const LayerAttributes& layer) {
    if (drawsPartOfStyledDrawing(layer))
        return true;
    return layer.renderPart == LayerRenderPart::full && layer.renderStyle.fill.kind() != FillKind::none &&
           (layer.body.type() == LayerType::pattern || layer.body.type() == LayerType::text);
}

}  // namespace

// The pack expansion yields one connection for each memo, and the array converts to `connections_`
// only if the counts agree, so a fifth memo needs a longer array. The memos are declared before
// `connections_`, so they exist when this connects to them and outlive the connections.
LayerRenderCache::LayerRenderCache(const std::function<void(MemoChange)>& onChange)
    : connections_(
          std::apply([&onChange](auto&... memo) { return std::array{memo.changed.connect(onChange)...}; }, memos())) {}

SharedPath LayerRenderCache::enginePath(const LayerAttributes& layer, const Rect& drawableRect) {
    return orEmpty(enginePathMemo_.value(EngineKey::of(layer, drawableRect), computeEnginePath));
}

SharedPath LayerRenderCache::renderedPath(const LayerAttributes& layer, const Rect& drawableRect) {
    const SharedPath path = untransformedPath(layer, drawableRect);
    // An identity transform hands on the same pointer, without a copy or a new key for the cutting
    // stage.
    if (layer.transform == LayerTransform{})
        return path;
    const platform::AffineTransform placement = layer.transform.matrix(drawableRect);
    return rendered_.value({path, placement}, [&] { return sharePath(path->transformed(placement)); });
}

SharedPath LayerRenderCache::visiblePath(const LayerAttributes& layer, const Rect& drawableRect,
                                         platform::Point pageCenter) {
    if (drawsPartOfStyledDrawing(layer))
        if (const SharedParts parts = renderedParts(layer, drawableRect))
            return visiblePart_.value({parts, layer.negativeMasks, pageCenter, layer.pathRange, layer.renderPart},
                                      [&] { return sharePath(cutPart(*parts, layer, pageCenter)); });
    if (drawsNoFill(layer))
        return orEmpty<Path>();
    const SharedPath path = renderedPath(layer, drawableRect);
    if (layer.negativeMasks.empty() && layer.pathRange.isWhole())
        return path;
    // A filled drawing is cut in its two parts, which tell what its fill draws where the layer lies.
    if (stylesInParts(layer) && enginePathMemo_.deliveredKey())
        if (const SharedParts parts = renderedParts(layer, drawableRect)) {
            const SharedParts cut = cutRenderedParts(parts, layer, pageCenter);
            return joinedCutParts_.value(cut, [&] { return sharePath(cut->keep(LayerRenderPart::full)); });
        }
    return visible_.value({path, layer.negativeMasks, pageCenter, layer.pathRange},
                          [&] { return sharePath(cutToVisible(*path, layer, pageCenter)); });
}

Path LayerRenderCache::visiblePathFrom(const LayerAttributes& layer, double fraction, const Rect& drawableRect,
                                       platform::Point pageCenter) {
    const auto [lower, upper] = layer.pathRange;
    LayerAttributes rest = layer;
    // The fraction counts within the layer's own range: a range of 0.2 to 0.8 with fraction 0.5
    // starts at 0.2 + 0.6 * 0.5 = 0.5. The upper end stays as it is.
    rest.pathRange.lower = lower + (upper - lower) * fraction;
    if (drawsPartOfStyledDrawing(layer)) {
        // The range is measured on the whole drawing.
        const SharedParts parts = renderedParts(layer, drawableRect);
        return parts ? cutPart(*parts, rest, pageCenter) : Path{};
    }
    if (drawsNoFill(layer))
        return {};
    // The masks cut first and the range trims what they leave. The result is not cached, so each
    // call cuts anew.
    return trimPath(clipToMasks(*renderedPath(layer, drawableRect), layer.negativeMasks, pageCenter),
                    rest.pathRange.lower, upper);
}

std::optional<platform::ClosedRange<double>>
LayerRenderCache::partStretch(const LayerAttributes& layer, const Rect& drawableRect, platform::Point pageCenter) {
    if (!drawsPartOfStyledDrawing(layer))
        return std::nullopt;
    const SharedParts parts = renderedParts(layer, drawableRect);
    if (!parts)
        return std::nullopt;
    // The path range is not in the key, so moving only the range returns the stored stretch. The
    // qualified name is needed because this member hides the free function.
    return partStretch_.value({parts, layer.negativeMasks, pageCenter, layer.renderPart},
                              [&] { return penloom::partStretch(*parts, layer, pageCenter); });
}

Rect LayerRenderCache::contentBounds(const LayerAttributes& layer, const Rect& drawableRect) {
    // A long text takes a while to measure, and every repaint of the selection asks again.
    if (const TextConfig* text = layer.body.text())
        return textBox_.value({*text, drawableRect}, [&] { return *contentBox(layer.body, drawableRect); });
    if (const auto box = contentBox(layer.body, drawableRect))
        return *box;
    const SharedPath path = untransformedPath(layer, drawableRect);
    const double lineWidth = layer.stroke.widthPt();
    // The render part needs no place in the key: the outline and the fill of the same parts arrive
    // as pointers to different members, so `path` already tells them apart.
    return inkBounds_.value({path, layer.pathRange, lineWidth}, [&] {
        // A part of the drawing styled in full is cut where the drawing is.
        const SharedParts& parts = partsMemo_.output();
        if (!drawsPartOfStyledDrawing(layer) || layer.pathRange.isWhole() || !parts)
            return inkBounds(*path, layer.pathRange, lineWidth);
        // Both parts are trimmed together because the range runs over the whole drawing; trimming
        // one alone would measure the range on that part. Index 0 is then the outline and 1 the
        // fill.
        const std::array<Path, 2> both{parts->outline, parts->fill};
        const std::vector<Path> cut = trimPaths(both, layer.pathRange.lower, layer.pathRange.upper);
        // The range is left at its default because the cut has been made; passing the layer's
        // range again would trim twice.
        return inkBounds(cut[layer.renderPart == LayerRenderPart::outline ? 0 : 1], {}, lineWidth);
    });
}

LayerRenderCache::ClassPaths LayerRenderCache::classPaths(const LayerAttributes& layer,
                                                          const split::Interleave& classes, const Rect& drawableRect) {
    // Returns before the memo is asked, so a cycle length of 0 or 1 starts no computation.
    if (classes.cycleLength < 2)
        return orEmpty<std::vector<Path>>();
    return orEmpty(splitPreviewMemo_.value(SplitPreviewKey::of(layer, classes, drawableRect), computeSplitClassPaths));
}

bool LayerRenderCache::isWorking() const noexcept {
    return std::apply([](const auto&... memo) { return (memo.isWorking() || ...); }, memos());
}

bool LayerRenderCache::isCatchingUp() const noexcept {
    return std::apply([](const auto&... memo) { return (memo.isCatchingUp() || ...); }, memos());
}

void LayerRenderCache::holdWaitingKeys(bool holds) {
    std::apply([holds](auto&... memo) { (memo.holdWaitingKey(holds), ...); }, memos());
}

void LayerRenderCache::cancel() {
    std::apply([](auto&... memo) { (memo.cancel(), ...); }, memos());
}

void LayerRenderCache::reset() {
    // Only the background memos are cleared. Results of the later stages stay, but their keys keep
    // the old paths alive, so a new path cannot get an old address and match by accident.
    std::apply([](auto&... memo) { (memo.reset(), ...); }, memos());
}

SharedPath LayerRenderCache::untransformedPath(const LayerAttributes& layer, const Rect& drawableRect) {
    if (const SVGAsset* drawing = layer.body.svg())
        return centeredDrawing(*drawing, drawableRect);
    const SharedPath path = enginePath(layer, drawableRect);
    const auto styling = LayerStyling::of(layer);
    // The key that `path` was computed from, which may be older than what the layer asks for now.
    // It is empty until something has been delivered, and then only the baked shape applies.
    const auto& source = enginePathMemo_.deliveredKey();
    if (source && stylesInParts(layer)) {
        // A layer uses either the parts memo or the style memo. The unused one is stopped so that
        // it does not go on computing, and reporting work, for a result that this layer does not
        // read.
        renderStyleMemo_.cancel();
        const SharedParts parts = styledParts({path, styling}, *source);
        const bool outline = layer.renderPart != LayerRenderPart::fill;
        // The bare outline stands in for the outline and the whole drawing, nothing for the fill.
        if (!parts)
            return outline ? bakedPath(path, styling.bakedShape) : orEmpty<Path>();
        if (layer.renderPart == LayerRenderPart::full)
            return joinedParts_.value(parts, [&] { return sharePath(parts->keep(LayerRenderPart::full)); });
        // This pointer shares ownership of the whole `StyledParts` but points at one member.
        // Nothing is copied, the parts live as long as the path is held, and the same parts give
        // the same address again.
        return {parts, outline ? &parts->outline : &parts->fill};
    }
    partsMemo_.cancel();
    // Styling that leaves the engine path unchanged skips the background stage, as calibration
    // layers do; both get just the baked shape.
    if (source && changesEnginePath(*source, styling) && layer.body.type() != LayerType::calibration)
        return styledPath({path, styling}, *source);
    renderStyleMemo_.cancel();
    return bakedPath(path, styling.bakedShape);
}

LayerRenderCache::SharedParts LayerRenderCache::renderedParts(const LayerAttributes& layer, const Rect& drawableRect) {
    const SharedPath path = enginePath(layer, drawableRect);
    const auto& source = enginePathMemo_.deliveredKey();
    if (!source)
        return nullptr;
    // Asks for parts of the path at hand, even if it is outdated, so path and `source` always
    // match.
    const SharedParts parts = styledParts({path, LayerStyling::of(layer)}, *source);
    if (!parts || layer.transform == LayerTransform{})
        return parts;
    const platform::AffineTransform placement = layer.transform.matrix(drawableRect);
    return placedParts_.value({parts, placement}, [&] {
        return std::make_shared<const StyledParts>(
            StyledParts{parts->outline.transformed(placement), parts->fill.transformed(placement)});
    });
}

LayerRenderCache::SharedParts LayerRenderCache::cutRenderedParts(const SharedParts& placed,
                                                                 const LayerAttributes& layer,
                                                                 platform::Point pageCenter) {
    return cutParts_.value({placed, layer.negativeMasks, pageCenter, layer.pathRange},
                           [&] { return std::make_shared<const StyledParts>(cutParts(*placed, layer, pageCenter)); });
}

LayerRenderCache::SharedParts LayerRenderCache::drawnParts(const LayerAttributes& layer, const Rect& drawableRect,
                                                           platform::Point pageCenter) {
    const auto& source = enginePathMemo_.deliveredKey();
    // These checks come before `renderedParts`, which would request a computation for any new key.
    // An outdated path, which `visiblePath` would still draw, is turned down here.
    if (!stylesInParts(layer) || layer.body.svg() || !source || *source != EngineKey::of(layer, drawableRect) ||
        enginePathMemo_.isWorking())
        return nullptr;
    // `orEmpty` repeats what `enginePath` does to a null output, so this key holds the same
    // pointer as the one the parts were requested with.
    const RenderKey key{orEmpty(enginePathMemo_.output()), LayerStyling::of(layer)};
    if (partsMemo_.deliveredKey() != key || partsMemo_.isWorking())
        return nullptr;
    const SharedParts placed = renderedParts(layer, drawableRect);
    if (!placed || (layer.negativeMasks.empty() && layer.pathRange.isWhole()))
        return placed;
    return cutRenderedParts(placed, layer, pageCenter);
}

LayerRenderCache::SharedParts LayerRenderCache::styledParts(const RenderKey& key, const EngineKey& source) {
    // `source` is captured by value because the computation runs in the background, while the
    // caller's reference leads into a memo that may take a new delivery meanwhile.
    return partsMemo_.value(key, [source](const RenderKey& wanted, const platform::CancellationToken& cancellation) {
        return computeStyledParts(*wanted.enginePath, source, wanted.styling, cancellation);
    });
}

// The engine path may be an outdated one. Styling it by its own `source` keeps the result true to the key.
SharedPath LayerRenderCache::styledPath(const RenderKey& key, const EngineKey& source) {
    const SharedPath styled =
        renderStyleMemo_.value(key, [source](const RenderKey& wanted, const platform::CancellationToken& cancellation) {
            return computeStyledPath(*wanted.enginePath, source, wanted.styling, cancellation);
        });
    // Before the first delivery a decoration layer draws nothing, since the bare outline is not
    // part of its decoration; other layers fall back to the baked outline.
    if (styled || key.styling.renderPart == LayerRenderPart::decoration)
        return orEmpty(styled);
    return bakedPath(key.enginePath, key.styling.bakedShape);
}

SharedPath LayerRenderCache::bakedPath(const SharedPath& path, const LayerBakedShape& shape) {
    // An identity shape returns the pointer it was given, so the later stages see no change.
    if (shape.isIdentity())
        return path;
    return baked_.value({path, shape}, [&] { return sharePath(shape.apply(*path)); });
}

SharedPath LayerRenderCache::centeredDrawing(const SVGAsset& drawing, const Rect& drawableRect) {
    return drawing_.value({drawing, drawableRect}, [&] { return sharePath(svgPath(drawing, {}, drawableRect)); });
}

}  // namespace penloom
