/*
 * Rounds a layer's offset and carries it to and from JSON, with `code` serving both directions.
 */
#include "Penloom/document/layer/records/LayerOffset.h"

#include "Penloom/foundation/coding/RecordCoder.h"

namespace penloom {
namespace {
constexpr Decimals kOffsetDecimals{2};
constexpr platform::ClosedRange<double> kOffsetBounds{-1e5, 1e5};
}  // namespace

// Rounds with the constant that `code` uses but does not apply the bounds: an x of 12.346 becomes
// 12.35, while 200000 stays as it is.
LayerOffset LayerOffset::stored() const noexcept {
    return {platform::roundedToDecimals(x, kOffsetDecimals.count), platform::roundedToDecimals(y, kOffsetDecimals.count)};
}

void LayerOffset::code(RecordCoder& coder) {
    coder.field("x", x, kOffsetBounds, kOffsetDecimals);
    coder.field("y", y, kOffsetBounds, kOffsetDecimals);
}

platform::JsonValue LayerOffset::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

LayerOffset LayerOffset::fromJson(const platform::JsonReader& json) {
    return decodeRecord<LayerOffset>(json);
}

}  // namespace penloom
