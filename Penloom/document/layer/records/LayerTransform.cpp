/*
 * Turns a layer's scale, rotation and offset into a page matrix and carries them to and from JSON.
 * The offset brings its own rounding and bounds.
 */
#include "Penloom/document/layer/records/LayerTransform.h"

#include "Penloom/foundation/coding/RecordCoder.h"
#include "Penloom/geometry/Units.h"
#include "platform/base/Rounding.h"
#include "platform/graphics/Angle.h"

namespace penloom {
using platform::AffineTransform;

namespace {
constexpr Decimals kScaleDecimals{3};
constexpr Decimals kRotationDecimals{1};
constexpr platform::ClosedRange<double> kScaleBounds{0, 1000};
constexpr platform::ClosedRange<double> kRotationBounds{-1e6, 1e6};
}  // namespace

AffineTransform LayerTransform::matrix(const platform::Rect& drawableRect) const noexcept {
    return AffineTransform::rotation(platform::toRadians(rotation))
        .scaled(scale, scale)
        .about(drawableRect.center())
        .then(AffineTransform::translation(pointsFromMillimeters(offset.x), pointsFromMillimeters(offset.y)));
}

LayerTransform LayerTransform::stored() const noexcept {
    return {.scale = platform::roundedToDecimals(scale, kScaleDecimals.count),
            .rotation = platform::roundedToDecimals(rotation, kRotationDecimals.count),
            .offset = offset.stored()};
}

void LayerTransform::code(RecordCoder& coder) {
    coder.field("scale", scale, kScaleBounds, kScaleDecimals);
    coder.field("rotation", rotation, kRotationBounds, kRotationDecimals);
    coder.field("offset", offset);
}

platform::JsonValue LayerTransform::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

LayerTransform LayerTransform::fromJson(const platform::JsonReader& json) {
    return decodeRecord<LayerTransform>(json);
}

}  // namespace penloom
