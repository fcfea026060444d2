/*
 * Scales and turns a path about its own centre, and codes both numbers.
 */
#include "Penloom/document/layer/records/LayerBakedShape.h"

#include "Penloom/foundation/coding/RecordCoder.h"
#include "platform/graphics/Angle.h"

namespace penloom {

platform::Path LayerBakedShape::apply(platform::Path path) const {
    if (isIdentity())
        return path;
    const platform::Rect bounds = path.boundingBox();
    const auto turn = platform::AffineTransform::rotation(platform::toRadians(rotationDegrees));
    // The bounds are measured before the path changes, so the centre stays put: a 10 by 20
    // rectangle with scale 2 and 90 degrees becomes 40 by 20 around the same point.
    if (!bounds.isEmpty())
        path.transform(turn.scaled(scale, scale).about(bounds.center()));
    return path;
}

void LayerBakedShape::code(RecordCoder& coder) {
    coder.field("scale", scale);
    coder.field("rotationDegrees", rotationDegrees);
}

platform::JsonValue LayerBakedShape::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

LayerBakedShape LayerBakedShape::fromJson(const platform::JsonReader& json) {
    return decodeRecord<LayerBakedShape>(json);
}

}  // namespace penloom
