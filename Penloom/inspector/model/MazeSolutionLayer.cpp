/*
 * Derives a solution layer from a maze layer and inserts it behind that layer. The attributes are
 * built first, without touching the document, so that when this fails the document, an open edit
 * and the selection stay as they were.
 */
#include "Penloom/inspector/model/MazeSolutionLayer.h"

#include "Penloom/inspector/model/LayerNaming.h"
#include "Penloom/patterns/maze/MazeConfig.h"
#include "Penloom/patterns/registry/PatternUnavailableError.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonReader.h"

#include <algorithm>

namespace penloom {

std::optional<LayerAttributes> MazeSolutionLayer::make(const Layer& source, const MazeConfig& config,
                                                       const std::vector<LayerPtr>& layers) {
    LayerAttributes copy;
    try {
        // The visibility, stroke and transform used below come from this decoded copy, not from
        // the source directly.
        const platform::JsonValue coded = source.attributes().toJson();
        copy = LayerAttributes::fromJson(platform::JsonReader(coded));
    } catch (const platform::JsonError&) {
        return std::nullopt;
    } catch (const PatternUnavailableError&) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    names.reserve(layers.size());
    for (const LayerPtr& layer : layers)
        names.push_back(layer->name());
    // A configuration of its own, so that switching the render mode does not reach the caller's.
    auto solution = std::make_shared<MazeConfig>(config);
    solution->renderMode = MazeRenderMode::solution;
    // Members not named here take their defaults, so the source's identity and masks are not
    // carried over.
    LayerAttributes result{
        .name = uniqueLayerName(source.name() + " Solution", names),
        .isVisible = copy.isVisible,
        .presetIndex = 0,
        .body = LayerBody(PatternKind::maze, std::move(solution)),
        .stroke = {.width = copy.stroke.width, .color = std::string(kColor), .dash = copy.stroke.dash},
        .transform = copy.transform,
    };
    return result;
}

LayerPtr MazeSolutionLayer::add(DocumentEditor& editor, DocumentSelection* selection, const LayerPtr& source,
                                const MazeConfig& config) {
    const std::vector<LayerPtr>& layers = editor.document()->model().layers;
    std::optional<LayerAttributes> attributes = make(*source, config, layers);
    if (!attributes)
        return nullptr;
    auto layer = std::make_shared<Layer>(std::move(*attributes));
    const auto found = std::ranges::find(layers, source->id(), &Layer::id);
    // Worked out before the insertion, which changes the list that the iterator points into. A
    // source at index 2 gives 3.
    const std::size_t index = found == layers.end() ? 0 : static_cast<std::size_t>(found - layers.begin()) + 1;
    editor.closeOpenEdit();
    editor.insertLayer(layer, index, "Undo.addSolutionLayer");
    // The selection is optional; without one the layer is added and nothing is selected.
    if (selection) {
        selection->setSelectedLayerIDs({layer->id()});
        selection->setSelectedMaskID(std::nullopt);
    }
    return layer;
}

}  // namespace penloom
