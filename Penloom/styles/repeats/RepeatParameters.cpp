#include "Penloom/styles/repeats/RepeatParameters.h"

#include "Penloom/foundation/coding/RecordCoder.h"

namespace penloom {

void NestedOutlinesParameters::code(RecordCoder& coder) {
    coder.rangeIfPresent("indexRange", indexRange);
    coder.field("count", count);
    coder.field("scale", scale);
    coder.field("rotation", rotation);
    coder.fieldUnlessDefault("originX", originX, 0);
    coder.fieldUnlessDefault("originY", originY, 0);
}

void RadialRepeatParameters::code(RecordCoder& coder) {
    coder.field("count", count);
    coder.field("radius", radius);
    coder.field("startAngle", startAngle);
    coder.field("faceOutward", faceOutward);
}

void GridRepeatParameters::code(RecordCoder& coder) {
    coder.field("columns", columns);
    coder.field("rows", rows);
    coder.field("spacingX", spacingX);
    coder.field("spacingY", spacingY);
    coder.field("brickOffset", brickOffset);
}

void MirrorRepeatParameters::code(RecordCoder& coder) {
    coder.field("axis", axis);
}

platform::JsonValue NestedOutlinesParameters::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

NestedOutlinesParameters NestedOutlinesParameters::fromJson(const platform::JsonReader& json) {
    return decodeRecord<NestedOutlinesParameters>(json);
}

platform::JsonValue RadialRepeatParameters::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

RadialRepeatParameters RadialRepeatParameters::fromJson(const platform::JsonReader& json) {
    return decodeRecord<RadialRepeatParameters>(json);
}

platform::JsonValue GridRepeatParameters::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

GridRepeatParameters GridRepeatParameters::fromJson(const platform::JsonReader& json) {
    return decodeRecord<GridRepeatParameters>(json);
}

platform::JsonValue MirrorRepeatParameters::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

MirrorRepeatParameters MirrorRepeatParameters::fromJson(const platform::JsonReader& json) {
    return decodeRecord<MirrorRepeatParameters>(json);
}

}  // namespace penloom
