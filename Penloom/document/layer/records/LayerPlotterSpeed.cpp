/*
 * Carries a layer's pen speeds to and from JSON through one list of keys.
 */
#include "Penloom/document/layer/records/LayerPlotterSpeed.h"

#include "Penloom/foundation/coding/RecordCoder.h"

namespace penloom {

// The strings are the keys in saved documents; a renamed one no longer matches files written
// before.
void LayerPlotterSpeed::code(RecordCoder& coder) {
    coder.field("speedPendown", speedPendown);
    coder.field("speedPenup", speedPenup);
    coder.field("acceleration", acceleration);
}

platform::JsonValue LayerPlotterSpeed::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

LayerPlotterSpeed LayerPlotterSpeed::fromJson(const platform::JsonReader& json) {
    return decodeRecord<LayerPlotterSpeed>(json);
}

}  // namespace penloom
