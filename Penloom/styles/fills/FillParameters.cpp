/*
 * Converts the three fill parameter records to JSON and back. Each record lists its keys once in
 * `code`, which serves both directions: `toJson` hands the record to `encodeRecord` and `fromJson`
 * asks `decodeRecord` for a new one.
 */
#include "Penloom/styles/fills/FillParameters.h"

#include "Penloom/foundation/coding/RecordCoder.h"

namespace penloom {

void FillParameters::code(RecordCoder& coder) {
    // The string is the stored key and is separate from the member's name: a member can be renamed
    // freely, but a changed key no longer matches records already written.
    coder.field("spacing", spacing);
    coder.field("angle", angle);
    coder.field("boundaryInset", boundaryInset);
    coder.field("wobbleAmount", wobbleAmount);
    coder.field("wobbleStyle", wobbleStyle);
    coder.field("wobbleFrequency", wobbleFrequency);
}

void CrosshatchParameters::code(RecordCoder& coder) {
    coder.field("angle", angle);
    coder.field("secondAngle", secondAngle);
    coder.field("spacing", spacing);
    coder.field("jitter", jitter);
    coder.field("boundaryInset", boundaryInset);
}

void StippleParameters::code(RecordCoder& coder) {
    coder.field("density", density);
    coder.field("dotSize", dotSize);
    coder.field("distribution", distribution);
    coder.field("boundaryInset", boundaryInset);
}

platform::JsonValue FillParameters::toJson() const {
    // `operator==` treats 0 and -0 as equal, so records that compare equal can still differ in the
    // sign of a zero that is kept here.
    return encodeRecord(*this, NegativeZero::kept);
}

FillParameters FillParameters::fromJson(const platform::JsonReader& json) {
    return decodeRecord<FillParameters>(json);
}

platform::JsonValue CrosshatchParameters::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

CrosshatchParameters CrosshatchParameters::fromJson(const platform::JsonReader& json) {
    return decodeRecord<CrosshatchParameters>(json);
}

platform::JsonValue StippleParameters::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

StippleParameters StippleParameters::fromJson(const platform::JsonReader& json) {
    return decodeRecord<StippleParameters>(json);
}

}  // namespace penloom
