#include "Penloom/document/layer/records/LayerBakedShape.h"

#include "platform/graphics/Angle.h"

namespace penloom {

platform::Path LayerBakedShape::apply(platform::Path path) const {
    if (isIdentity())
        return path;
    const platform::Rect bounds = path.boundingBox();
    const auto turn = platform::AffineTransform::rotation(platform::toRadians(rotationDegrees));
    if (!bounds.isEmpty())
        path.transform(turn.scaled(scale, scale).about(bounds.center()));
    return path;
}

platform::JsonValue LayerBakedShape::toJson() const {
    return platform::JsonValue::object({{"scale", scale}, {"rotationDegrees", rotationDegrees}});
}

LayerBakedShape LayerBakedShape::fromJson(const platform::JsonReader& json) {
    return {.scale = json.required<double>("scale"), .rotationDegrees = json.required<double>("rotationDegrees")};
}

}  // namespace penloom
