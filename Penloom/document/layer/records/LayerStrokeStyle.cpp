/*
 * Gives the pen width in points and carries the stroke to and from JSON.
 */
#include "Penloom/document/layer/records/LayerStrokeStyle.h"

#include "Penloom/foundation/coding/RecordCoder.h"
#include "Penloom/geometry/Units.h"

namespace penloom {

double LayerStrokeStyle::widthPt() const noexcept {
    return pointsFromMillimeters(width);
}

void LayerStrokeStyle::code(RecordCoder& coder) {
    // The width is passed with bounds but without decimals, so unlike a layer's offset it has no
    // rounding asked for here.
    coder.field("width", width, platform::ClosedRange<double>{0, kMaxWidthMM});
    coder.field("color", color);
    coder.field("dash", dash);
}

platform::JsonValue LayerStrokeStyle::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

LayerStrokeStyle LayerStrokeStyle::fromJson(const platform::JsonReader& json) {
    return decodeRecord<LayerStrokeStyle>(json);
}

}  // namespace penloom
