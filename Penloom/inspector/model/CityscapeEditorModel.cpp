/*
 * Divides a cityscape's settings into groups and changes one group at a time, by a reset or by
 * random values. `CityscapeElement` ties the parts together: `groups` gives each group its
 * element, and the same element tells `withGroupOf` and the randomizing which fields to touch. A
 * reset does not change the current configuration in place but hands a changed copy to the
 * protocol. Layers of another pattern are left as they are.
 */
#include "Penloom/inspector/model/CityscapeEditorModel.h"

#include "Penloom/patterns/shapes/CityscapeConfig.h"

namespace penloom {
namespace {

// Null unless the layer holds a cityscape; the callers test for that and then do nothing.
[[nodiscard]] std::shared_ptr<const CityscapeConfig> cityscapeOf(const Layer& layer) {
    return std::dynamic_pointer_cast<const CityscapeConfig>(
        PatternEditProtocol::configOfType(layer, typeid(CityscapeConfig)));
}

/// Stores the group's new values as one step. The edit is opened before the write, so that the step's undo brings
/// back the configuration from before any pending edit as well as from before this one.
void store(PatternEditProtocol& protocol, const LayerPtr& layer, std::shared_ptr<CityscapeConfig> config) {
    protocol.captureSnapshot(layer);
    protocol.setConfig(layer, std::move(config));
    protocol.commitEdit(*layer);
}

}  // namespace

std::vector<CityscapeGroup> CityscapeEditorModel::groups() {
    using Config = CityscapeConfig;
    using enum CityscapeElement;
    ParameterDescriptors buildings = Config::buildingDescriptors();
    // The zoom belongs to the first group, ahead of the building rows, just as `withGroupOf` takes
    // `zoomMode` along with the `all` fields.
    buildings.insert(buildings.begin(), Config::zoomDescriptor());
    return {
        {"Inspector.Pattern.parametersLabel", all, std::move(buildings)},
        {"Inspector.Pattern.cityscapeBuildingsHeader", walls, Config::footprintDescriptors()},
        {"Inspector.Pattern.cityscapeRoofsHeader", roofs, Config::roofDescriptors()},
        {"Inspector.Pattern.cityscapeDoorsHeader", doors, Config::doorDescriptors()},
        {"Inspector.Pattern.cityscapeWindowsHeader", windows, Config::windowDescriptors()},
        {"Inspector.Pattern.cityscapeHatchingHeader", hatching, Config::hatchingDescriptors()},
    };
}

CityscapeConfig CityscapeEditorModel::withGroupOf(const CityscapeConfig& config, const CityscapeConfig& preset,
                                                  CityscapeElement element) {
    CityscapeConfig result = config;
    switch (element) {
    // `all` covers the settings of the whole city, such as grid, heights and seed, and not the
    // groups below: its reset leaves the roof mix and the hatching alone. A field added to a
    // group's rows needs a line here too, or a reset would pass over it.
    case CityscapeElement::all:
        result.gridSize = preset.gridSize;
        result.minHeight = preset.minHeight;
        result.maxHeight = preset.maxHeight;
        result.buildingSpacing = preset.buildingSpacing;
        result.skipProbability = preset.skipProbability;
        result.zoomMode = preset.zoomMode;
        result.seed = preset.seed;
        break;
    case CityscapeElement::walls:
        result.footprintMix = preset.footprintMix;
        break;
    case CityscapeElement::roofs:
        result.roofMix = preset.roofMix;
        break;
    case CityscapeElement::doors:
        result.doorMix = preset.doorMix;
        break;
    case CityscapeElement::windows:
        result.windowMix = preset.windowMix;
        break;
    case CityscapeElement::hatching:
        result.hatching = preset.hatching;
        break;
    }
    return result;
}

void CityscapeEditorModel::resetGroup(PatternEditProtocol& protocol, const LayerPtr& layer, CityscapeElement element) {
    const std::shared_ptr<const CityscapeConfig> current = cityscapeOf(*layer);
    if (!current)
        return;
    const auto& preset = dynamic_cast<const CityscapeConfig&>(
        *LayerBody::preset(PatternKind::cityscape, layer->presetIndex()).pattern()->config);
    store(protocol, layer, std::make_shared<CityscapeConfig>(withGroupOf(*current, preset, element)));
}

void CityscapeEditorModel::randomizeGroup(PatternEditProtocol& protocol, const LayerPtr& layer, RandomSource& random,
                                          CityscapeElement element) {
    // Checked first because the cast in the callback throws for another type of configuration.
    if (!cityscapeOf(*layer))
        return;
    // The callback changes the configuration that the protocol passes in, so `store` is not used
    // here.
    protocol.randomizeConfig(layer, random, [element](PatternConfig& config, RandomSource& source) {
        dynamic_cast<CityscapeConfig&>(config).randomize(source, element);
    });
}

}  // namespace penloom
