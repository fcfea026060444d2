/*
 * Builds new one-pattern documents and converts a document to and from JSON. Reading goes through
 * plain layer attributes first, so that old outline and fill pairs can be grouped before the
 * shared `Layer` objects are made. Reading and writing apply the same limit on layers, so a
 * document that could not be opened again for its layer count is not written.
 */
#include "Penloom/document/model/PenloomDocumentModel.h"

#include "Penloom/document/model/NewLayers.h"
#include "Penloom/document/package/CorruptDocumentError.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/patterns/registry/LastUsedPattern.h"

namespace penloom {
using namespace platform;
namespace {

// Engines centre their drawing in the drawable area, so the layer needs no offset.
PenloomDocumentModel withOnePattern(PatternKind kind, std::int64_t presetIndex, LayerStrokeStyle stroke) {
    auto layer = std::make_shared<Layer>(LayerAttributes{.name = localizedName(kind),
                                                         .presetIndex = presetIndex,
                                                         .body = LayerBody::preset(kind, presetIndex),
                                                         .stroke = std::move(stroke)});
    return {.page = DocumentProperties::fromSettings(), .layers = {std::move(layer)}};
}

// The limit itself is allowed: 10,000 layers pass and 10,001 throw.
void requireLayerCountWithinLimit(std::size_t count) {
    constexpr std::int64_t limit = PenloomDocumentModel::kMaxLayers;
    if (count > limit)
        throw CorruptDocumentError(localizedFormat("Document.Error.tooManyLayers%lld", limit));
}

/// Documents saved before drawing groups were kept hold Move Fill's outline and fill layers side by side, alike in all
/// but each layer's own values: such a pair is one drawing again, grouped under the outline layer's id.
void groupUngroupedMovedFills(std::vector<LayerAttributes>& layers) {
    // Written as `i + 1 < size` because `size() - 1` would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < layers.size(); ++i) {
        const LayerAttributes& outline = layers[i];
        // A copy, because the values in which a pair may differ are overwritten below before the
        // comparison. A difference in anything else leaves the two layers ungrouped, and the layer
        // in the list keeps its own values either way.
        LayerAttributes fill = layers[i + 1];
        if (outline.renderPart != LayerRenderPart::outline || fill.renderPart != LayerRenderPart::fill ||
            outline.drawingGroup || fill.drawingGroup)
            continue;
        fill.id = outline.id;
        fill.name = outline.name;
        fill.isVisible = outline.isVisible;
        fill.stroke = outline.stroke;
        fill.plotterSpeed = outline.plotterSpeed;
        fill.renderPart = outline.renderPart;
        if (!fill.isIdentical(outline))
            continue;
        layers[i].drawingGroup = outline.id;
        layers[i + 1].drawingGroup = outline.id;
        // Steps over the fill just grouped: after a pair at 0 and 1 the search goes on at 2.
        ++i;
    }
}

}  // namespace

// The empty stroke takes the defaults of `LayerStrokeStyle`, 0.5 mm wide, not the pen from the
// settings that `fromPattern` uses.
PenloomDocumentModel PenloomDocumentModel::fromSettings() {
    return withOnePattern(lastUsedPattern(), 0, {});
}

PenloomDocumentModel PenloomDocumentModel::fromPattern(PatternKind kind, std::int64_t presetIndex) {
    return withOnePattern(kind, presetIndex, defaultLayerStroke());
}

PenloomDocumentModel PenloomDocumentModel::fromJson(const JsonReader& json) {
    PenloomDocumentModel model{.version = json.required<std::int64_t>("version"),
                               .page = json.required<DocumentProperties>("page")};
    const std::vector<JsonReader> layers = json.at("layers").elements();
    // Checked before the layers are decoded, so an oversized list is refused without that work.
    requireLayerCountWithinLimit(layers.size());
    std::vector<LayerAttributes> read;
    for (const JsonReader& layer : layers)
        read.push_back(layer.as<LayerAttributes>());
    groupUngroupedMovedFills(read);
    for (LayerAttributes& layer : read)
        model.layers.push_back(std::make_shared<Layer>(std::move(layer)));
    return model;
}

JsonValue PenloomDocumentModel::toJson() const {
    requireLayerCountWithinLimit(layers.size());
    JsonValue layerList = JsonValue::array();
    for (const LayerPtr& layer : layers)
        layerList.append(layer->attributes());
    return JsonValue::object({{"version", version}, {"page", page}, {"layers", layerList}});
}

}  // namespace penloom
