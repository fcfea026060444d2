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

void requireLayerCountWithinLimit(std::size_t count) {
    constexpr std::int64_t limit = PenloomDocumentModel::kMaxLayers;
    if (count > limit)
        throw CorruptDocumentError(localizedFormat("Document.Error.tooManyLayers%lld", limit));
}

}  // namespace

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
    requireLayerCountWithinLimit(layers.size());
    for (const JsonReader& layer : layers)
        model.layers.push_back(std::make_shared<Layer>(layer.as<LayerAttributes>()));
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
