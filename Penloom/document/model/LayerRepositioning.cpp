#include "Penloom/document/model/LayerRepositioning.h"

#include "Penloom/document/layer/PositionAnchor.h"
#include "Penloom/document/page/DocumentProperties.h"

namespace penloom {
using platform::Rect;
namespace {

/// Patterns are scaled with the area rather than kept at an anchor.
std::optional<PositionAnchor> currentAnchor(const Layer& layer, const Rect& drawableRect) {
    if (layer.body().type() == LayerType::pattern)
        return std::nullopt;
    return anchorOf(layer, drawableRect);
}

}  // namespace

void repositionLayers(const std::vector<LayerPtr>& layers, const Rect& oldDrawableRect, const Rect& newDrawableRect) {
    // Margins that swallow the page, before or after, leave no proportions to keep: scaling to the one-point floor
    // would shrink every offset to nothing, and correcting the margins could not bring them back.
    const auto isAtFloor = [](const Rect& rect) {
        return std::min(rect.width, rect.height) <= DocumentProperties::kSmallestDrawableSidePt;
    };
    if (isAtFloor(oldDrawableRect) || isAtFloor(newDrawableRect))
        return;
    for (const LayerPtr& layer : layers) {
        LayerTransform transform = layer->transform();
        if (const auto anchor = currentAnchor(*layer, oldDrawableRect)) {
            transform.offset = anchorOffset(*anchor, *layer, newDrawableRect);
        } else {
            transform.offset.x *= newDrawableRect.width / oldDrawableRect.width;
            transform.offset.y *= newDrawableRect.height / oldDrawableRect.height;
        }
        layer->setTransform(transform);
    }
}

}  // namespace penloom
