#pragma once

#include "Penloom/document/selection/DocumentSelection.h"

namespace penloom {

/// Whether the one selected layer is a figure whose view a scroll turns, such as a wireframe.
[[nodiscard]] bool showsWireframeRotationHint(const DocumentSelection& selection, const std::vector<LayerPtr>& layers);

}  // namespace penloom
