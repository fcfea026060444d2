#include "Penloom/document/layer/LayerAttributes.h"

namespace penloom {
using platform::JsonReader;
using platform::JsonValue;

namespace {

/// A "modifiers" that is no object is passed over; a faulty style inside one is an error.
RenderStyle readRenderStyle(const JsonReader& layer) {
    const auto modifiers = layer.find("modifiers");
    if (!modifiers || modifiers->type() != JsonReader::Type::object)
        return {};
    return modifiers->valueOr("render", RenderStyle{});
}

}  // namespace

JsonValue LayerAttributes::toJson() const {
    JsonValue json = JsonValue::object({{"id", id}, {"name", name}, {"isVisible", isVisible}});
    body.writeInto(json);
    if (body.type() == LayerType::pattern)
        json.setUnlessDefault("presetIndex", presetIndex, 0);
    if (renderStyle != RenderStyle{})
        json.set("modifiers", JsonValue::object({{"render", renderStyle}}));
    if (!pathRange.isWhole())
        json.set("pathRangeLower", pathRange.lower).set("pathRangeUpper", pathRange.upper);
    json.setUnlessDefault("stroke", stroke, {})
        .setUnlessDefault("transform", transform, {})
        .setUnlessDefault("negativeMasks", negativeMasks, {})
        .setUnlessDefault("renderPart", renderPart, LayerRenderPart::full)
        .setUnlessDefault("bakedShape", bakedShape, {})
        .setIfPresent("interleaveSelection", interleaveSelection)
        .setIfPresent("plotterSpeed", plotterSpeed);
    return json;
}

LayerAttributes LayerAttributes::fromJson(const JsonReader& json) {
    return {.id = json.required<platform::Uuid>("id"),
            .name = json.required<std::string>("name"),
            .isVisible = json.required<bool>("isVisible"),
            .presetIndex = json.valueOr<std::int64_t>("presetIndex", 0),
            .body = LayerBody::readFrom(json),
            .stroke = json.valueOr("stroke", LayerStrokeStyle{}),
            .transform = json.valueOr("transform", LayerTransform{}),
            .renderStyle = readRenderStyle(json),
            .plotterSpeed = json.optional<LayerPlotterSpeed>("plotterSpeed"),
            .negativeMasks = json.valueOr("negativeMasks", std::vector<LayerMask>{}),
            .pathRange =
                LayerPathRange::between(json.valueOr("pathRangeLower", 0.0), json.valueOr("pathRangeUpper", 1.0)),
            .renderPart = json.valueOr("renderPart", LayerRenderPart::full),
            .bakedShape = json.valueOr("bakedShape", LayerBakedShape{}),
            .interleaveSelection = json.optional<LayerInterleaveSelection>("interleaveSelection")};
}

}  // namespace penloom
