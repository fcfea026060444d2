/*
 * Codes an interleave selection, with one list of keys for both directions.
 */
#include "Penloom/document/layer/records/LayerInterleaveSelection.h"

#include "Penloom/foundation/coding/RecordCoder.h"

namespace penloom {

void LayerInterleaveSelection::code(RecordCoder& coder) {
    coder.field("cycleLength", cycleLength);
    coder.field("residue", residue);
    // A seed of 0 is still a present value, distinct from no seed, which deals in turn.
    coder.fieldIfPresent("randomSeed", randomSeed);
}

platform::JsonValue LayerInterleaveSelection::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

LayerInterleaveSelection LayerInterleaveSelection::fromJson(const platform::JsonReader& json) {
    return decodeRecord<LayerInterleaveSelection>(json);
}

}  // namespace penloom
