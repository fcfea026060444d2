#include "Penloom/document/layer/records/LayerTransform.h"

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

platform::JsonValue LayerTransform::toJson() const {
    return platform::JsonValue::object({{"scale", platform::roundedToDecimals(scale, 3)},
                                        {"rotation", platform::roundedToDecimals(rotation, 1)},
                                        {"offset", offset}});
}

LayerTransform LayerTransform::fromJson(const platform::JsonReader& json) {
    return {.scale = json.required<double>("scale"),
            .rotation = json.required<double>("rotation"),
            .offset = json.required<LayerOffset>("offset")};
}

}  // namespace penloom
