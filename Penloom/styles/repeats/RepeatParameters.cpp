/*
 * Stores the parameters of the repeat styles as JSON and reads them back. Each record's `code`
 * method names its keys together with the bounds for its numbers, and both directions go through
 * it. The bounds are shared by kind of quantity, so changing one affects several records.
 */
#include "Penloom/styles/repeats/RepeatParameters.h"

#include "Penloom/foundation/coding/RecordCoder.h"
#include "Penloom/styles/repeats/Repeats.h"

namespace penloom {
namespace {

// What a document may hold, far beyond what a form row sets; the drawing clamps counts further.
constexpr platform::ClosedRange<std::int64_t> kCountBounds{0, kMaxRepeatCount};
// Negative values are within bounds, so a pitch of -1 or a negative scale can be stored.
constexpr platform::ClosedRange<double> kFractionBounds{-1000, 1000};  ///< Scales, radii, pitches and shifts.
// Not limited to one turn: 720 degrees stays distinct from 0.
constexpr platform::ClosedRange<double> kAngleBounds{-1e6, 1e6};       ///< Degrees.

}  // namespace

void NestedOutlinesParameters::code(RecordCoder& coder) {
    coder.rangeIfPresent("indexRange", indexRange);
    coder.field("count", count, kCountBounds);
    coder.field("scale", scale, kFractionBounds);
    coder.field("rotation", rotation, kAngleBounds);
    // The 0 repeats the member's initial value in the header; the two have to change together, or
    // a left-out key would no longer stand for the default.
    coder.fieldUnlessDefault("originX", originX, 0);
    coder.fieldUnlessDefault("originY", originY, 0);
}

void RadialRepeatParameters::code(RecordCoder& coder) {
    coder.field("count", count, kCountBounds);
    coder.field("radius", radius, kFractionBounds);
    coder.field("startAngle", startAngle, kAngleBounds);
    coder.field("faceOutward", faceOutward);
}

void GridRepeatParameters::code(RecordCoder& coder) {
    // Columns and rows are bounded one by one, so their product may far exceed `kMaxRepeatCount`.
    coder.field("columns", columns, kCountBounds);
    coder.field("rows", rows, kCountBounds);
    coder.field("spacingX", spacingX, kFractionBounds);
    coder.field("spacingY", spacingY, kFractionBounds);
    coder.field("brickOffset", brickOffset, kFractionBounds);
}

void MirrorRepeatParameters::code(RecordCoder& coder) {
    coder.field("axis", axis);
}

// Encoding keeps the sign of a negative zero, although two records that differ only in that sign
// compare equal.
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
