#include "Penloom/document/layer/LayerAttributes.h"

#include "Penloom/foundation/coding/RecordCoder.h"

namespace penloom {

void LayerAttributes::code(RecordCoder& coder) {
    coder.field("id", id);
    coder.field("name", name);
    coder.field("isVisible", isVisible);
    // Only a pattern starts from a preset; the index is read whatever the type.
    if (coder.isReading() || body.type() == LayerType::pattern)
        coder.fieldUnlessDefault("presetIndex", presetIndex, 0);
    body.code(coder);
    coder.fieldUnlessDefault("stroke", stroke, {});
    // Compared as it is written, so that a transform that rounds to the default is left out from the first save.
    if (coder.isReading() || transform.stored() != LayerTransform{})
        coder.fieldOr("transform", transform, {});
    // A "modifiers" that is no object is passed over; a faulty style inside one is an error.
    coder.objectIfPresent("modifiers", renderStyle != RenderStyle{},
                          [&](RecordCoder& modifiers) { modifiers.fieldOr("render", renderStyle, {}); });
    coder.fieldIfPresent("plotterSpeed", plotterSpeed);
    coder.fieldUnlessDefault("negativeMasks", negativeMasks, {});
    // Both bounds or neither; they are read in either order and held to 0...1.
    if (coder.isReading() || !pathRange.isWhole()) {
        coder.fieldOr("pathRangeLower", pathRange.lower, LayerPathRange{}.lower);
        coder.fieldOr("pathRangeUpper", pathRange.upper, LayerPathRange{}.upper);
    }
    if (coder.isReading())
        pathRange = LayerPathRange::between(pathRange.lower, pathRange.upper);
    coder.fieldUnlessDefault("renderPart", renderPart, LayerRenderPart::full);
    coder.fieldUnlessDefault("bakedShape", bakedShape, {});
    coder.fieldIfPresent("interleaveSelection", interleaveSelection);
    coder.fieldIfPresent("drawingGroup", drawingGroup);
}

platform::JsonValue LayerAttributes::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

LayerAttributes LayerAttributes::fromJson(const platform::JsonReader& json) {
    // Starts without a random identity and a preset's configuration, which reading replaces.
    return decodeRecord(json, LayerAttributes{.id = {}, .body = LayerBody::calibration()});
}

}  // namespace penloom
