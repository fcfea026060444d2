#include "Penloom/canvas/model/WireframeHint.h"

namespace penloom {

bool showsWireframeRotationHint(const DocumentSelection& selection, const std::vector<LayerPtr>& layers) {
    const LayerPtr layer = selection.singleSelectedLayer(layers);
    const PatternBody* pattern = layer ? layer->body().pattern() : nullptr;
    if (!pattern || pattern->kind != PatternKind::wireframe)
        return false;
    const platform::JsonValue config = pattern->config->toJson();
    return platform::JsonReader(config).optional<std::string>("projection") != "isometric";
}

}  // namespace penloom
