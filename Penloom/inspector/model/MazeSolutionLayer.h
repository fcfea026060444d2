#pragma once

#include "Penloom/document/edit/DocumentEditor.h"

#include <optional>

namespace penloom {

class MazeConfig;

/// A second maze layer that draws the route through the same maze in red, put right after its source.
struct MazeSolutionLayer {
    /// The stroke colour of a solution layer.
    static constexpr std::string_view kColor = "#FF0000";

    /// The new layer: `config` drawn as its solution, named after the source (" Solution", made unique among
    /// `layers`), with the source's visibility, stroke width, dash and transform, and the defaults of a new layer
    /// otherwise. None when the source does not survive a round trip through a document's coding.
    [[nodiscard]] static std::optional<LayerAttributes> make(const Layer& source, const MazeConfig& config,
                                                             const std::vector<LayerPtr>& layers);
    /// Puts the new layer right after the source (first, when the source is not in the document) as one step
    /// "Undo.addSolutionLayer" and selects it alone. Returns it; null when nothing was added.
    static LayerPtr add(DocumentEditor& editor, DocumentSelection* selection, const LayerPtr& source,
                        const MazeConfig& config);
};

}  // namespace penloom
