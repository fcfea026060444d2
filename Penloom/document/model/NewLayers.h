#pragma once

#include "Penloom/document/layer/LayerAttributes.h"
#include "Penloom/document/page/DocumentProperties.h"

// What a layer starts with when it is added to a document.
namespace penloom {

/// A solid line of the width and colour in the user's settings.
[[nodiscard]] LayerStrokeStyle defaultLayerStroke();

/// The calibration figure starts in the bottom left corner of the drawable area, everything else at its centre.
[[nodiscard]] LayerOffset initialOffset(const DocumentProperties& page, const LayerBody& body);

}  // namespace penloom
