/*
 * Codes a layer's mask, with its offset and size each stored as a two-number array.
 */
#include "Penloom/document/layer/records/LayerMask.h"

#include "Penloom/foundation/coding/RecordCoder.h"

#include <array>

namespace penloom {
namespace {

/// Two numbers stored as an array; numbers after the second are passed over.
void codePair(RecordCoder& coder, std::string_view key, double& first, double& second) {
    coder.fieldWith(
        key,
        [&] {
            return std::array{first, second};
        },
        [&](const platform::JsonReader& json) {
            const auto numbers = json.as<std::vector<double>>();
            // Checked before either number is assigned, so a short array changes neither; the
            // indexing below relies on `fail` not returning. [4, 5, 6] gives 4 and 5, while [4]
            // fails.
            if (numbers.size() < 2)
                json.fail("must hold two numbers");
            first = numbers[0];
            second = numbers[1];
        });
}

}  // namespace

void LayerMask::code(RecordCoder& coder) {
    coder.field("id", id);
    coder.field("shape", shape);
    // Position alone tells x from y and width from height, so the argument order is part of the
    // stored form.
    codePair(coder, "offsetMM", offsetMM.x, offsetMM.y);
    codePair(coder, "sizeMM", sizeMM.width, sizeMM.height);
    coder.field("rotationDegrees", rotationDegrees);
}

platform::JsonValue LayerMask::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

LayerMask LayerMask::fromJson(const platform::JsonReader& json) {
    return decodeRecord<LayerMask>(json);
}

}  // namespace penloom
