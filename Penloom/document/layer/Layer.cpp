/*
 * Stores a layer's values, announces each one that differs, and answers questions about geometry
 * from the layer's render cache. Setters write the field first and emit afterwards, so an observer
 * that reads the layer sees the new value. They do not tell the cache: the geometry methods hand
 * it the current attributes with each request. The cache reports back through a callback, which
 * becomes the geometry and isWorking notices.
 */
#include "Penloom/document/layer/Layer.h"

#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/document/pipeline/LayerRenderCache.h"
#include "Penloom/patterns/registry/LastUsedPattern.h"
#include "Penloom/patterns/registry/PatternConfigTypes.h"

namespace penloom {
using platform::Path;
using platform::Point;
using platform::Rect;

namespace {

/// `value` as a document keeps it, or as it is when it would not read back (a NaN, which saving refuses).
template <typename Value>
Value stored(const Value& value) {
    // Setters that use this compare and keep the stored form, so a difference that storing would
    // drop is no change. Only a JSON error falls back to the raw value; other exceptions reach the
    // caller.
    try {
        return platform::storedForm(value);
    } catch (const platform::JsonError&) {
        return value;
    }
}

// Chosen over the template above for optionals; an empty one stays empty without a conversion.
template <typename Value>
std::optional<Value> stored(const std::optional<Value>& value) {
    return value ? std::optional(stored(*value)) : std::nullopt;
}

}  // namespace

// The callback holds a plain pointer to this layer. The cache is the last member declared and so
// the first destroyed, while the fields that the callback uses still exist.
Layer::Layer(LayerAttributes attributes)
    : attributes_(std::move(attributes)), cache_(std::make_unique<LayerRenderCache>([this](MemoChange change) {
          cacheDidChange(change == MemoChange::output);
      })) {}

// Defined here because the header only declares LayerRenderCache, and unique_ptr needs the
// complete type to delete it.
Layer::~Layer() = default;

template <typename Value>
void Layer::assign(Value& field, Value value, LayerChange change) {
    // Compared before the move, which overwrites the field. The emit comes last, so nothing here
    // depends on state that an observer may have changed.
    const bool differs = field != value;
    field = std::move(value);
    if (differs)
        changed.emit(change);
}

void Layer::cacheDidChange(bool hasNewGeometry) {
    // An observer may let go of the last reference to this layer while it is being told; this one
    // keeps it alive to the end of the method. It is null for a layer that no shared_ptr owns.
    const auto keepAlive = weak_from_this().lock();
    // Geometry first: an observer that asks for it starts the next stage, and the work goes on without a gap.
    if (hasNewGeometry)
        changed.emit(LayerChange::geometry);
    // Read after the geometry observers have run: if one of them started the next stage, the flag
    // stays true and no notice of a pause goes out.
    assign(isWorking_, cache_->isWorking(), LayerChange::isWorking);
    assign(isCatchingUp_, cache_->isCatchingUp(), LayerChange::isWorking);
}

bool Layer::isCatchingUp() const noexcept {
    // Asks the cache directly; the field isCatchingUp_ only serves to detect a change worth
    // announcing. isWorking, in contrast, returns the value last announced.
    return cache_->isCatchingUp();
}

void Layer::setName(std::string name) {
    assign(attributes_.name, std::move(name), LayerChange::name);
}

void Layer::setVisible(bool isVisible) {
    assign(attributes_.isVisible, isVisible, LayerChange::isVisible);
}

void Layer::setPresetIndex(std::int64_t index) {
    assign(attributes_.presetIndex, index, LayerChange::presetIndex);
}

void Layer::setStroke(LayerStrokeStyle stroke) {
    assign(attributes_.stroke, stored(stroke), LayerChange::stroke);
}

void Layer::setTransform(LayerTransform transform) {
    assign(attributes_.transform, stored(transform), LayerChange::transform);
}

void Layer::setRenderStyle(RenderStyle style) {
    assign(attributes_.renderStyle, stored(style), LayerChange::renderStyle);
}

void Layer::setPlotterSpeed(std::optional<LayerPlotterSpeed> speed) {
    assign(attributes_.plotterSpeed, stored(speed), LayerChange::plotterSpeed);
}

void Layer::setNegativeMasks(std::vector<LayerMask> masks) {
    // The list is converted as one value, so a single mask that cannot be stored leaves all of
    // them as they were given.
    assign(attributes_.negativeMasks, stored(masks), LayerChange::negativeMasks);
}

void Layer::setPathRange(LayerPathRange range) {
    assign(attributes_.pathRange, range, LayerChange::pathRange);
}

void Layer::setRenderPart(LayerRenderPart part) {
    assign(attributes_.renderPart, part, LayerChange::renderPart);
}

void Layer::setBakedShape(LayerBakedShape shape) {
    assign(attributes_.bakedShape, stored(shape), LayerChange::bakedShape);
}

void Layer::setInterleaveSelection(std::optional<LayerInterleaveSelection> selection) {
    assign(attributes_.interleaveSelection, stored(selection), LayerChange::interleaveSelection);
}

void Layer::setBody(LayerBody body) {
    // Bodies are compared with isIdentical instead of the operator that assign uses, hence the
    // same steps written out here.
    const bool differs = !attributes_.body.isIdentical(body);
    attributes_.body = std::move(body);
    if (differs)
        changed.emit(LayerChange::body);
}

void Layer::setDrawingGroup(std::optional<platform::Uuid> group) {
    assign(attributes_.drawingGroup, group, LayerChange::drawingGroup);
}

// Each value is announced as soon as it is stored, so an observer called midway sees new values
// beside old ones. The preview split is left alone. A field added to LayerAttributes needs a line
// here, or it keeps its old value.
void Layer::restore(const LayerAttributes& attributes) {
    setName(attributes.name);
    setVisible(attributes.isVisible);
    setPresetIndex(attributes.presetIndex);
    setBody(attributes.body);
    setStroke(attributes.stroke);
    setTransform(attributes.transform);
    setRenderStyle(attributes.renderStyle);
    setPlotterSpeed(attributes.plotterSpeed);
    setNegativeMasks(attributes.negativeMasks);
    setPathRange(attributes.pathRange);
    setRenderPart(attributes.renderPart);
    setBakedShape(attributes.bakedShape);
    setInterleaveSelection(attributes.interleaveSelection);
    setDrawingGroup(attributes.drawingGroup);
}

void Layer::setPreviewSplit(std::optional<LayerSplitPreview> preview) {
    // Kept outside attributes_, so copies of the attributes and the requests to the cache do not
    // carry it.
    assign(previewSplit_, preview, LayerChange::previewSplit);
}

void Layer::setPatternConfig(PatternConfigPtr config) {
    const PatternConfigType* type = config ? findPatternConfigType(*config) : nullptr;
    // The kind is taken from the configuration itself, so the two cannot disagree. The preset
    // index stays as it was.
    if (type && body().type() == LayerType::pattern)
        setBody({type->kind, std::move(config)});
}

void Layer::setTextConfig(TextConfig text) {
    if (body().type() == LayerType::text)
        setBody(std::move(text));
}

void Layer::setSVGAsset(SVGAsset drawing) {
    if (body().type() == LayerType::svg)
        setBody(std::move(drawing));
}

void Layer::selectPattern(PatternKind kind, std::int64_t presetIndex) {
    // Built before anything is stored, because this call can throw; built later, it could leave
    // the new index beside the old body.
    LayerBody preset = LayerBody::preset(kind, presetIndex);
    setPresetIndex(presetIndex);
    setBody(std::move(preset));
    setLastUsedPattern(kind);
    // Runs even when index and body are unchanged, so choosing the current preset again also drops
    // its geometry.
    cache_->reset();
}

void Layer::stopWorking() {
    cache_->cancel();
}

void Layer::holdWaitingWork(bool holds) {
    cache_->holdWaitingKeys(holds);
}

SharedPath Layer::renderedPath(const Rect& drawableRect) const {
    return cache_->renderedPath(attributes_, drawableRect);
}

SharedPath Layer::visiblePath(const Rect& drawableRect, Point pageCenter) const {
    return cache_->visiblePath(attributes_, drawableRect, pageCenter);
}

Path Layer::visiblePathFrom(double fraction, const Rect& drawableRect, Point pageCenter) const {
    return cache_->visiblePathFrom(attributes_, fraction, drawableRect, pageCenter);
}

Path Layer::clipToNegativeMasks(Path path, Point pageCenter) const {
    return clipToMasks(std::move(path), negativeMasks(), pageCenter);
}

Rect Layer::contentBounds(const Rect& drawableRect) const {
    return cache_->contentBounds(attributes_, drawableRect);
}

platform::AffineTransform Layer::svgStrokeTransform(const SVGAsset& drawing, const Rect& drawableRect) const {
    // The qualifier is needed: inside the class the plain name finds this method and hides the
    // free function.
    return penloom::svgStrokeTransform(drawing, transform(), drawableRect);
}

std::optional<SharedPath> Layer::deliveredEnginePath(const Rect& drawableRect) const {
    SharedPath path = cache_->enginePath(attributes_, drawableRect);
    // The path is never null, so it cannot show by itself whether it was delivered or merely
    // stands in for a first result; the cache has to be asked.
    if (!cache_->hasEnginePath())
        return std::nullopt;
    return path;
}

std::optional<platform::ClosedRange<double>> Layer::deliveredPartStretch(const Rect& drawableRect,
                                                                         platform::Point pageCenter) const {
    return cache_->partStretch(attributes_, drawableRect, pageCenter);
}

std::shared_ptr<const StyledParts> Layer::drawnParts(const Rect& drawableRect, platform::Point pageCenter) const {
    // The flag is refreshed only after the geometry observers have run, so a call from within a
    // geometry notice can still get null. The isWorking notice follows once the flag clears.
    if (isWorking_)
        return nullptr;
    return cache_->drawnParts(attributes_, drawableRect, pageCenter);
}

std::size_t Layer::subpathCount(const Rect& drawableRect) const {
    return cache_->enginePath(attributes_, drawableRect)->subpathCount();
}

std::vector<double> Layer::sectionBoundaryFractions() const {
    const PatternBody* pattern = body().pattern();
    if (!pattern)
        return {};
    const auto [lower, upper] = pathRange();
    std::vector<double> fractions;
    // With a range of 0.2 to 0.7, boundaries at 0.25, 0.5 and 0.75 give 0.1 and 0.6, and the last
    // is left out. The strict comparisons also keep an empty range from dividing by zero, since no
    // boundary lies inside it.
    for (const double boundary : pattern->config->cycleBoundaries())
        if (lower < boundary && boundary < upper)
            fractions.push_back((boundary - lower) / (upper - lower));
    return fractions;
}

std::shared_ptr<const std::vector<Path>> Layer::splitPreviewPaths(const split::Interleave& classes,
                                                                  const Rect& drawableRect) const {
    return cache_->classPaths(attributes_, classes, drawableRect);
}

Path Layer::computeSplitPreviewPaths(const LayerSplitPreview& preview, const Rect& drawableRect) const {
    // Works on the split passed in, not on previewSplit_, so a caller can ask about one that the
    // layer does not show.
    return computeSplitHighlight(preview, attributes_, *cache_, drawableRect);
}

}  // namespace penloom
