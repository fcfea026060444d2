#pragma once

#include "Penloom/document/layer/LayerAttributes.h"
#include "Penloom/document/page/DocumentProperties.h"

// What a layer starts with when it is added to a document.
namespace penloom {

/// A solid line of the width and colour in the user's settings.
[[nodiscard]] LayerStrokeStyle defaultLayerStroke();

/// The calibration figure starts in the bottom left corner of the drawable area, everything else at its centre.
[[nodiscard]] LayerOffset initialOffset(const DocumentProperties& page, const LayerBody& body);

/// The same for a whole layer: a pattern that its engine does not fit to the drawable area is drawn once, and placed
/// so that the bounds of its ink sit at the centre, as its scale and rotation leave it.
[[nodiscard]] LayerOffset initialOffset(const DocumentProperties& page, const LayerAttributes& layer);

}  // namespace penloom
