/*
 * True only for a single selected layer with a pattern body whose configuration says that it
 * rotates by scrolling.
 */
#include "Penloom/canvas/model/WireframeHint.h"

namespace penloom {

bool showsWireframeRotationHint(const DocumentSelection& selection, const std::vector<LayerPtr>& layers) {
    const LayerPtr layer = selection.singleSelectedLayer(layers);
    const PatternBody* pattern = layer ? layer->body().pattern() : nullptr;
    return pattern && pattern->config->rotatesByScrolling();
}

}  // namespace penloom
