#pragma once

#include "Penloom/document/layer/records/LayerTransform.h"
#include "platform/base/EnumNames.h"

#include <optional>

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

/// The anchor at which the layer sits, within 0.05 mm in x and y; none when it sits at none. Content as large as the
/// drawable area sits at several anchors at once; the centre then wins.
[[nodiscard]] std::optional<PositionAnchor> anchorOf(const Layer& layer, const platform::Rect& drawableRect);

}  // namespace penloom
