#pragma once

#include "Penloom/document/layer/Layer.h"
#include "Penloom/document/page/DocumentProperties.h"
#include "platform/graphics/StrokeStyle.h"

namespace penloom {

/// One path as the canvas inks it, in page points.
struct DrawableStroke {
    SharedPath path;  ///< Never null; compared by identity.
    platform::StrokeStyle style;

    bool operator==(const DrawableStroke&) const = default;
};

/// Strokes in drawing order. The list never changes, so it may go to any thread.
using SharedStrokes = std::shared_ptr<const std::vector<DrawableStroke>>;

/// What the canvas draws of a layer with the geometry it has at hand, the preview of a pending split included.
[[nodiscard]] std::vector<DrawableStroke> drawableStrokes(const Layer& layer, const DocumentProperties& page);

}  // namespace penloom
