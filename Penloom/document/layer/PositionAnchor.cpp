#include "Penloom/document/layer/PositionAnchor.h"

#include "Penloom/document/layer/Layer.h"
#include "Penloom/geometry/Units.h"

#include <cmath>

namespace penloom {
using platform::Rect;

namespace {

constexpr int kGridSide = 3;
/// Closer than this sits at the anchor. The margin keeps a move of exactly 0.05 mm a move, whatever the rounding of
/// the offset it was added to.
constexpr double kAnchorToleranceMM = 0.05 - 1e-9;

/// The corner, edge middle or centre of a rectangle that an anchor names.
platform::Point anchorPoint(PositionAnchor anchor, const Rect& rect) {
    const double columns[kGridSide] = {rect.minX(), rect.midX(), rect.maxX()};
    const double rows[kGridSide] = {rect.minY(), rect.midY(), rect.maxY()};
    const int index = static_cast<int>(anchor);
    return {columns[index % kGridSide], rows[index / kGridSide]};
}

}  // namespace

LayerOffset anchorOffset(PositionAnchor anchor, const Rect& contentBounds, const LayerTransform& transform,
                         const Rect& drawableRect) {
    if (contentBounds.isEmpty())
        return {};
    const LayerTransform inPlace{.scale = transform.scale, .rotation = transform.rotation};
    const Rect placed = inPlace.matrix(drawableRect).applyToRect(contentBounds);
    const platform::Point shift = anchorPoint(anchor, drawableRect) - anchorPoint(anchor, placed);
    return {millimetersFromPoints(shift.x), millimetersFromPoints(shift.y)};
}

LayerOffset anchorOffset(PositionAnchor anchor, const Layer& layer, const Rect& drawableRect) {
    return anchorOffset(anchor, layer.contentBounds(drawableRect), layer.transform(), drawableRect);
}

std::optional<PositionAnchor> anchorOf(const Layer& layer, const Rect& drawableRect) {
    using enum PositionAnchor;
    const Rect bounds = layer.contentBounds(drawableRect);
    const LayerOffset actual = layer.transform().offset;
    for (const PositionAnchor anchor : {center, topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight}) {
        const LayerOffset anchored = anchorOffset(anchor, bounds, layer.transform(), drawableRect);
        if (std::abs(anchored.x - actual.x) < kAnchorToleranceMM && std::abs(anchored.y - actual.y) < kAnchorToleranceMM)
            return anchor;
    }
    return std::nullopt;
}

}  // namespace penloom
