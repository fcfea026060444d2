#include "Penloom/document/layer/records/LayerOffset.h"

#include "Penloom/foundation/coding/RecordCoder.h"

namespace penloom {

void LayerOffset::code(RecordCoder& coder) {
    coder.field("x", x, Decimals{2});
    coder.field("y", y, Decimals{2});
}

platform::JsonValue LayerOffset::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

LayerOffset LayerOffset::fromJson(const platform::JsonReader& json) {
    return decodeRecord<LayerOffset>(json);
}

}  // namespace penloom
