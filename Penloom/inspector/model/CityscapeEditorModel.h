#pragma once

#include "Penloom/engines/shapes/CityscapeParameters.h"
#include "Penloom/foundation/parameters/ParameterDescriptor.h"
#include "Penloom/inspector/model/PatternEditProtocol.h"

#include <string_view>
#include <vector>

namespace penloom {

class CityscapeConfig;
class RandomSource;

/// One section of the cityscape editor: its header, the group of settings that its reset and randomise buttons
/// change, and its rows.
struct CityscapeGroup {
    std::string_view headerKey;
    CityscapeElement element;
    ParameterDescriptors rows;
};

/// What the cityscape editor shows and does: six sections, each resetting and randomising its own group of settings.
/// Each button is one undo step that its undo takes back whole, the edits pending before it included. Main thread only.
struct CityscapeEditorModel {
    /// The sections in order: the buildings' parameters (with the zoom picker), footprints, roofs, doors, windows and
    /// hatching.
    [[nodiscard]] static std::vector<CityscapeGroup> groups();

    /// `config` with the fields of the group taken from `preset`; every other field stays.
    [[nodiscard]] static CityscapeConfig withGroupOf(const CityscapeConfig& config, const CityscapeConfig& preset,
                                                     CityscapeElement element);

    /// Puts the group back to the layer's preset (the first one for an index that the kind has not). Nothing happens
    /// to a layer that holds no cityscape.
    static void resetGroup(PatternEditProtocol& protocol, const LayerPtr& layer, CityscapeElement element);
    /// New random values for the group. Nothing happens to a layer that holds no cityscape.
    static void randomizeGroup(PatternEditProtocol& protocol, const LayerPtr& layer, RandomSource& random,
                               CityscapeElement element);
};

}  // namespace penloom
