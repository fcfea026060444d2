/*
 * Reads stroke and transform values of the selected layers for display and writes changes back to
 * all of them through the editor. A read gives the first layer's value, and `isMixed` tells
 * whether the others differ. A write first captures one of two snapshots, `stroke_` or
 * `transform_`, then copies each layer's style, changes the copy and hands it over. Single number
 * edits leave the step open, so that repeated changes gather in it until a commit, a differently
 * named write or a changed selection. Colour, resets and alignment commit before and after, so
 * each is a step of its own.
 */
#include "Penloom/inspector/model/StyleTabModel.h"

#include "Penloom/document/model/NewLayers.h"

#include <algorithm>

namespace penloom {
namespace {

constexpr std::string_view kOpaqueBlack = "#000000FF";

// Returns a reference, so reading and writing share one mapping from field to member. The return
// after the switch covers a value outside the enumerators.
double& strokeField(LayerStrokeStyle& stroke, StrokeField field) {
    switch (field) {
    case StrokeField::width:
        return stroke.width;
    case StrokeField::dash:
        return stroke.dash.on;
    case StrokeField::gap:
        return stroke.dash.off;
    }
    return stroke.width;
}

double strokeField(const LayerStrokeStyle& stroke, StrokeField field) {
    // The cast only lets the reader use the mapping above: the value is copied out and nothing is
    // written.
    return strokeField(const_cast<LayerStrokeStyle&>(stroke), field);
}

double& transformField(LayerTransform& transform, TransformField field) {
    switch (field) {
    case TransformField::scale:
        return transform.scale;
    case TransformField::rotation:
        return transform.rotation;
    case TransformField::offsetX:
        return transform.offset.x;
    case TransformField::offsetY:
        return transform.offset.y;
    }
    return transform.scale;
}

double transformField(const LayerTransform& transform, TransformField field) {
    return transformField(const_cast<LayerTransform&>(transform), field);
}

/// Whether any layer after the first reads differently from it.
template <typename Read>
bool differsFromFirst(const std::vector<LayerPtr>& layers, Read read) {
    // One layer cannot be mixed, and `front()` below needs at least one.
    if (layers.size() < 2)
        return false;
    const auto first = read(*layers.front());
    // The comparison is exact, so widths of 0.5 and 0.50001 count as mixed.
    return std::any_of(layers.begin() + 1, layers.end(), [&](const LayerPtr& layer) { return read(*layer) != first; });
}

}  // namespace

StyleTabModel::StyleTabModel(DocumentEditor& editor, DocumentSelection& selection)
    : editor_(editor), selection_(selection), stroke_(editor, std::string(kStrokeActionKey)),
      transform_(editor, std::string(kTransformActionKey)) {}

std::vector<LayerPtr> StyleTabModel::selectedLayers() const {
    return selection_.selectedLayers(editor_.document()->model().layers);
}

bool StyleTabModel::showsStroke() const {
    const std::vector<LayerPtr> layers = selectedLayers();
    // One layer of another type is enough, so a selection of an SVG and a text layer shows the
    // stroke; an empty selection does not.
    return std::any_of(layers.begin(), layers.end(),
                       [](const LayerPtr& layer) { return layer->body().type() != LayerType::svg; });
}

bool StyleTabModel::showsGap() const {
    const std::vector<LayerPtr> layers = selectedLayers();
    return std::any_of(layers.begin(), layers.end(), [](const LayerPtr& layer) { return layer->stroke().dash.on > 0; });
}

bool StyleTabModel::supportsRenderStyle() const {
    const std::vector<LayerPtr> layers = selectedLayers();
    // `all_of` is true for an empty list, hence the separate check. Unlike the stroke, a single
    // layer of another type rules the render style out.
    return !layers.empty() && std::all_of(layers.begin(), layers.end(), [](const LayerPtr& layer) {
        const LayerType type = layer->body().type();
        return type == LayerType::pattern || type == LayerType::text;
    });
}

double StyleTabModel::strokeValue(StrokeField field) const {
    const std::vector<LayerPtr> layers = selectedLayers();
    return layers.empty() ? 0 : strokeField(layers.front()->stroke(), field);
}

bool StyleTabModel::isMixed(StrokeField field) const {
    return differsFromFirst(selectedLayers(),
                            [field](const Layer& layer) { return strokeField(layer.stroke(), field); });
}

void StyleTabModel::setStrokeValue(StrokeField field, double value) {
    const std::vector<LayerPtr> layers = selectedLayers();
    // Width, dash and gap share the group's key, so changing one after another stays in the same
    // open step.
    stroke_.capture(layers);
    for (const LayerPtr& layer : layers) {
        LayerStrokeStyle stroke = layer->stroke();
        // Read before the write below, which may overwrite this very member.
        const double dashBefore = stroke.dash.on;
        strokeField(stroke, field) = value;
        // Only switching dashes on fills in a gap: dash 0 to 3 with gap 0 takes `kAutomaticGapMM`,
        // while dash 2 to 3 keeps a gap of 0. Each layer is judged by its own values, so layers in
        // one selection can end with different gaps.
        if (field == StrokeField::dash && dashBefore <= 0 && value > 0 && stroke.dash.off <= 0)
            stroke.dash.off = kAutomaticGapMM;
        editor_.setStroke(layer, std::move(stroke));
    }
}

std::string StyleTabModel::color() const {
    const std::vector<LayerPtr> layers = selectedLayers();
    return layers.empty() ? std::string(kOpaqueBlack) : layers.front()->stroke().color;
}

bool StyleTabModel::isColorMixed() const {
    return differsFromFirst(selectedLayers(), [](const Layer& layer) { return layer.stroke().color; });
}

void StyleTabModel::setColor(const std::string& color) {
    const std::vector<LayerPtr> layers = selectedLayers();
    // A pending width or dash edit is its own step, so that undoing the colour leaves it.
    stroke_.commit();
    stroke_.capture(layers, kStrokeColorActionKey);
    for (const LayerPtr& layer : layers) {
        LayerStrokeStyle stroke = layer->stroke();
        stroke.color = color;
        editor_.setStroke(layer, std::move(stroke));
    }
    stroke_.commit();
}

void StyleTabModel::resetStroke(const LayerStrokeStyle& defaults) {
    const std::vector<LayerPtr> layers = selectedLayers();
    stroke_.commit();
    stroke_.capture(layers, kResetStrokeActionKey);
    for (const LayerPtr& layer : layers)
        editor_.setStroke(layer, defaults);
    stroke_.commit();
}

void StyleTabModel::commitStroke() {
    stroke_.commit();
}

double StyleTabModel::transformValue(TransformField field) const {
    const std::vector<LayerPtr> layers = selectedLayers();
    return layers.empty() ? 0 : transformField(layers.front()->transform(), field);
}

bool StyleTabModel::isMixed(TransformField field) const {
    return differsFromFirst(selectedLayers(),
                            [field](const Layer& layer) { return transformField(layer.transform(), field); });
}

std::string_view StyleTabModel::actionKey(TransformField field) noexcept {
    switch (field) {
    case TransformField::scale: return "Undo.scaleLayer";
    case TransformField::rotation: return "Undo.rotateLayer";
    // Both axes share a name, so setting x and then y stays in one step, whereas going from scale
    // to rotation commits the scale first.
    case TransformField::offsetX:
    case TransformField::offsetY: return "Undo.changeOffset";
    }
    return kTransformActionKey;
}

void StyleTabModel::setTransformValue(TransformField field, double value) {
    const std::vector<LayerPtr> layers = selectedLayers();
    transform_.capture(layers, actionKey(field));
    for (const LayerPtr& layer : layers) {
        LayerTransform transform = layer->transform();
        transformField(transform, field) = value;
        editor_.setTransform(layer, transform);
    }
}

void StyleTabModel::resetTransform() {
    const std::vector<LayerPtr> layers = selectedLayers();
    transform_.commit();
    transform_.capture(layers, kResetTransformActionKey);
    // The offset is worked out per layer from the page and its body; the other members take the
    // defaults of `LayerTransform`.
    for (const LayerPtr& layer : layers)
        editor_.setTransform(layer, LayerTransform{.offset = initialOffset(page(), layer->body())});
    transform_.commit();
}

std::optional<PositionAnchor> StyleTabModel::currentAnchor() const {
    const std::vector<LayerPtr> layers = selectedLayers();
    // Also guards `front()` and `begin() + 1` below, which need a first layer.
    if (layers.empty())
        return std::nullopt;
    const platform::Rect drawable = page().drawableRect();
    const std::optional<PositionAnchor> first = anchorOf(*layers.front(), drawable);
    const bool allAtFirst = std::all_of(layers.begin() + 1, layers.end(),
                                        [&](const LayerPtr& layer) { return anchorOf(*layer, drawable) == first; });
    // None means either that the layers sit at different anchors or that none of them sits at one,
    // as `first` is then empty itself.
    return allAtFirst ? first : std::nullopt;
}

void StyleTabModel::align(PositionAnchor anchor) {
    const std::vector<LayerPtr> layers = selectedLayers();
    // Returning here leaves a pending transform edit open and starts no step for an empty
    // selection.
    if (layers.empty())
        return;
    transform_.commit();
    transform_.capture(layers, kAlignActionKey);
    const platform::Rect drawable = page().drawableRect();
    for (const LayerPtr& layer : layers) {
        LayerTransform transform = layer->transform();
        // Only the offset is replaced, so scale and rotation survive. It is computed for each
        // layer separately, so layers may get different offsets for the same anchor.
        transform.offset = anchorOffset(anchor, *layer, drawable);
        editor_.setTransform(layer, transform);
    }
    transform_.commit();
}

void StyleTabModel::commitTransform() {
    transform_.commit();
}

void StyleTabModel::followSelection() {
    const std::vector<LayerPtr> layers = selectedLayers();
    // Both groups get the same list; one without an open edit ignores it.
    stroke_.follow(layers);
    transform_.follow(layers);
}

}  // namespace penloom
