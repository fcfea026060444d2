#pragma once

#include "Penloom/document/layer/Layer.h"

namespace penloom {

/// Keeps layers in place relative to the drawable area after a change of the page; both rectangles are in points.
/// A text, drawing or calibration figure that sat at an anchor goes to the same anchor; other offsets are scaled.
void repositionLayers(const std::vector<LayerPtr>& layers, const platform::Rect& oldDrawableRect,
                      const platform::Rect& newDrawableRect);

}  // namespace penloom
