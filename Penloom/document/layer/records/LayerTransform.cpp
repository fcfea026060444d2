#include "Penloom/document/layer/records/LayerTransform.h"

#include "Penloom/foundation/coding/RecordCoder.h"
#include "Penloom/geometry/Units.h"
#include "platform/base/Rounding.h"
#include "platform/graphics/Angle.h"

namespace penloom {
using platform::AffineTransform;

AffineTransform LayerTransform::matrix(const platform::Rect& drawableRect) const noexcept {
    return AffineTransform::rotation(platform::toRadians(rotation))
        .scaled(scale, scale)
        .about(drawableRect.center())
        .then(AffineTransform::translation(pointsFromMillimeters(offset.x), pointsFromMillimeters(offset.y)));
}

void LayerTransform::code(RecordCoder& coder) {
    coder.field("scale", scale, Decimals{3});
    coder.field("rotation", rotation, Decimals{1});
    coder.field("offset", offset);
}

platform::JsonValue LayerTransform::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

LayerTransform LayerTransform::fromJson(const platform::JsonReader& json) {
    return decodeRecord<LayerTransform>(json);
}

}  // namespace penloom
