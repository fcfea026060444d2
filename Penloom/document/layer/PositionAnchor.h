#pragma once

#include "Penloom/document/layer/records/LayerTransform.h"
#include "platform/base/EnumNames.h"

namespace penloom {

class Layer;

/// A place in the drawable area: a three by three grid, read row by row.
enum class PositionAnchor { topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight };
constexpr auto caseNames(PositionAnchor) {
    return platform::nameTable("topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom",
                               "bottomRight");
}

/// The offset that puts content, as the scale and rotation of `transform` leave it, against an anchor. Both rectangles
/// are in page points; content without area gives the zero offset.
[[nodiscard]] LayerOffset anchorOffset(PositionAnchor anchor, const platform::Rect& contentBounds,
                                       const LayerTransform& transform, const platform::Rect& drawableRect);

/// The same for a layer's content. A pattern has none until its first geometry has arrived.
[[nodiscard]] LayerOffset anchorOffset(PositionAnchor anchor, const Layer& layer, const platform::Rect& drawableRect);

}  // namespace penloom
