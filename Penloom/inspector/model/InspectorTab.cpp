/*
 * Maps a tab, together with the type of the inspected layer, to the key of its title and the name
 * of its icon. The output and document tabs are settled first; the pattern tab falls through to a
 * choice by layer type.
 */
#include "Penloom/inspector/model/InspectorTab.h"

namespace penloom {

std::string_view titleKey(InspectorTab tab, std::optional<LayerType> inspected) {
    switch (tab) {
    case InspectorTab::output:
        return "Inspector.Tab.outputLabel";
    case InspectorTab::document:
        return "Inspector.Tab.pageLabel";
    case InspectorTab::pattern:
        break;
    }
    // With no inspected layer the tab counts as a pattern tab, so an empty optional gives
    // "Inspector.Tab.patternLabel".
    switch (inspected.value_or(LayerType::pattern)) {
    case LayerType::text:
        return "Inspector.Tab.textLabel";
    case LayerType::svg:
        return "Inspector.Tab.svgLabel";
    case LayerType::calibration:
        return "Inspector.Tab.calibrationLabel";
    case LayerType::pattern:
        break;
    }
    return "Inspector.Tab.patternLabel";
}

std::string_view symbolName(InspectorTab tab, std::optional<LayerType> inspected) {
    switch (tab) {
    case InspectorTab::output:
        return "tab-output";
    case InspectorTab::document:
        return "tab-page";
    case InspectorTab::pattern:
        break;
    }
    // Uses the overload below, so a new layer type needs its icon added there alone.
    return symbolName(inspected.value_or(LayerType::pattern));
}

std::string_view symbolName(LayerType type) {
    switch (type) {
    case LayerType::text:
        return "layer-text";
    case LayerType::svg:
        return "layer-svg";
    case LayerType::calibration:
        return "layer-calibration";
    case LayerType::pattern:
        break;
    }
    return "layer-pattern";
}

}  // namespace penloom
