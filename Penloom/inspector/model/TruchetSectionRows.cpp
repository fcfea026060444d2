/*
 * Builds the rows that edit a `TruchetConfig`, each bound straight to one field of the record, so
 * a change of tile type leaves the other values as they are.
 */
#include "Penloom/inspector/model/TruchetSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/schema/PatternRows.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"

namespace penloom {

ParameterDescriptors TruchetSectionRows::rows(const PatternConfig&) {
    return {
        rows::menuPicker("Inspector.Pattern.spiralTypeLabel", optionLabels<TruchetTileType>(),
                         FieldBinding<int>::of<TruchetConfig>(&TruchetConfig::tileType)),
        rows::intSlider("Inspector.Pattern.truchetGridSizeLabel",
                        FieldBinding<std::int64_t>::of<TruchetConfig>(&TruchetConfig::gridSize), {5, 100}),
        rows::doubleSlider("Inspector.Pattern.truchetWidthLabel",
                           FieldBinding<double>::of<TruchetConfig>(&TruchetConfig::widthRatio), {0.05, 1},
                           NumberFormat{2}),
        rows::doubleSlider("Inspector.Pattern.truchetHeightLabel",
                           FieldBinding<double>::of<TruchetConfig>(&TruchetConfig::heightRatio), {0.05, 1},
                           NumberFormat{2}),
        rows::variation(FieldBinding<std::int64_t>::of<TruchetConfig>(&TruchetConfig::seed)),
    };
}

}  // namespace penloom
