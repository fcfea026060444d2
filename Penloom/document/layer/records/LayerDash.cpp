/*
 * Gives a dash as a list of lengths in millimetres or points, and codes it within bounds.
 */
#include "Penloom/document/layer/records/LayerDash.h"

#include "Penloom/foundation/coding/RecordCoder.h"
#include "Penloom/geometry/Units.h"

namespace penloom {
namespace {
constexpr platform::ClosedRange<double> kLengthBounds{0, 10'000};
}  // namespace

std::vector<double> LayerDash::patternMM() const {
    // An `on` of 3 with an `off` of 0 counts as solid and gives no list.
    if (isSolid())
        return {};
    return {on, off};
}

std::vector<double> LayerDash::patternPt() const {
    if (isSolid())
        return {};
    return {pointsFromMillimeters(on), pointsFromMillimeters(off)};
}

void LayerDash::code(RecordCoder& coder) {
    // Zero lies within the bounds, so a solid line can be stored too.
    coder.field("on", on, kLengthBounds);
    coder.field("off", off, kLengthBounds);
}

platform::JsonValue LayerDash::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

LayerDash LayerDash::fromJson(const platform::JsonReader& json) {
    return decodeRecord<LayerDash>(json);
}

}  // namespace penloom
