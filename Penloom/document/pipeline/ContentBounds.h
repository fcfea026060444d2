#pragma once

#include "Penloom/document/layer/LayerBody.h"
#include "Penloom/document/layer/records/LayerPathRange.h"

// The rectangle that a layer's content takes up before the layer's transform, in page points.
namespace penloom {

/// The box of a text, an imported drawing or the calibration figure, centred in `drawableRect`. None for a pattern,
/// which has to be drawn to be measured.
[[nodiscard]] std::optional<platform::Rect> contentBox(const LayerBody& body, const platform::Rect& drawableRect);

/// The bounds of the ink of a stretch of a path; null when nothing is drawn.
[[nodiscard]] platform::Rect inkBounds(const platform::Path& path, LayerPathRange range, double lineWidthPt);

}  // namespace penloom
