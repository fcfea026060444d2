#pragma once

#include "Penloom/document/selection/DocumentSelection.h"

namespace penloom {

/// Whether the one selected layer is a wireframe whose view can be turned.
[[nodiscard]] bool showsWireframeRotationHint(const DocumentSelection& selection, const std::vector<LayerPtr>& layers);

}  // namespace penloom
