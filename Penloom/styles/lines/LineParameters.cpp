/*
 * Stores the parameters of the line styles as JSON and reads them back. Each record lists its keys
 * in one `code` method, which serves both directions, so the written and the read form cannot
 * drift apart.
 */
#include "Penloom/styles/lines/LineParameters.h"

#include "Penloom/foundation/coding/RecordCoder.h"

namespace penloom {

// The strings are the stored format: a member can be renamed freely, a key cannot without changing
// what documents hold.
void WobbleParameters::code(RecordCoder& coder) {
    coder.field("style", style);
    coder.field("amount", amount);
    coder.field("frequency", frequency);
    coder.field("passes", passes);
}

void DottedParameters::code(RecordCoder& coder) {
    coder.field("spacing", spacing);
    coder.field("dotSize", dotSize);
}

void TickParameters::code(RecordCoder& coder) {
    coder.field("spacing", spacing);
    coder.field("length", length);
    coder.field("side", side);
}

// Keeps the sign of -0.0, which `operator==` does not tell from 0.0.
platform::JsonValue WobbleParameters::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

WobbleParameters WobbleParameters::fromJson(const platform::JsonReader& json) {
    return decodeRecord<WobbleParameters>(json);
}

platform::JsonValue DottedParameters::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

DottedParameters DottedParameters::fromJson(const platform::JsonReader& json) {
    return decodeRecord<DottedParameters>(json);
}

platform::JsonValue TickParameters::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

TickParameters TickParameters::fromJson(const platform::JsonReader& json) {
    return decodeRecord<TickParameters>(json);
}

}  // namespace penloom
