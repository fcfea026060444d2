#include "Penloom/inspector/model/TruchetSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/schema/PatternRows.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"

namespace penloom {
namespace {

using Config = TruchetConfig;
const NumberFormat kHundredths{2};

}  // namespace

ParameterDescriptors TruchetSectionRows::rows(const PatternConfig&) {
    return {
        rows::menuPicker("Inspector.Pattern.spiralTypeLabel", optionLabels<TruchetTileType>(),
                         FieldBinding<int>::of<Config>(&Config::tileType)),
        rows::intSlider("Inspector.Pattern.truchetGridSizeLabel",
                        FieldBinding<std::int64_t>::of<Config>(&Config::gridSize), {5, 100}),
        rows::doubleSlider("Inspector.Pattern.truchetWidthLabel", FieldBinding<double>::of<Config>(&Config::widthRatio),
                           {0.05, 1}, kHundredths),
        rows::doubleSlider("Inspector.Pattern.truchetHeightLabel",
                           FieldBinding<double>::of<Config>(&Config::heightRatio), {0.05, 1}, kHundredths),
        rows::variation(FieldBinding<std::int64_t>::of<Config>(&Config::seed)),
    };
}

}  // namespace penloom
