#pragma once

#include "Penloom/document/layer/Layer.h"
#include "Penloom/document/page/DocumentProperties.h"
#include "Penloom/geometry/StrokeRasterizer.h"

namespace penloom {

/// Strokes in drawing order. The list never changes, so it may go to any thread.
using SharedStrokes = std::shared_ptr<const std::vector<DrawableStroke>>;

/// What the canvas draws of a layer with the geometry it has at hand, the preview of a pending split included.
[[nodiscard]] std::vector<DrawableStroke> drawableStrokes(const Layer& layer, const DocumentProperties& page);

}  // namespace penloom
