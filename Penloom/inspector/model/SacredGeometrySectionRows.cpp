#include "Penloom/inspector/model/SacredGeometrySectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/shapes/SacredGeometryConfig.h"

namespace penloom {
namespace {

using Config = SacredGeometryConfig;

template <typename Value, typename Field, typename Base>
[[nodiscard]] FieldBinding<Value> field(Field Base::*member) {
    return FieldBinding<Value>::template of<Config>(member);
}

}  // namespace

ParameterDescriptors SacredGeometrySectionRows::rows(const PatternConfig&) {
    // The symmetry order comes first although the configuration holds the rings first.
    return {
        rows::intSlider("Inspector.Pattern.sacredGeometrySymmetryLabel", field<std::int64_t>(&Config::symmetryOrder),
                        {2, 12}),
        rows::intSlider("Inspector.Pattern.sacredGeometryRingsLabel", field<std::int64_t>(&Config::rings), {0, 8}),
        rows::doubleSlider("Inspector.Pattern.sacredGeometryOverlapLabel", field<double>(&Config::overlap), {0, 2},
                           {2}),
        rows::menuPicker("Inspector.Pattern.sacredGeometryConnectionLabel", optionLabels<SacredGeometryConnection>(),
                         field<int>(&Config::connectionRule)),
        rows::toggle("Inspector.Pattern.sacredGeometryCenterCircleLabel", field<bool>(&Config::centerCircle)),
        rows::toggle("Inspector.Pattern.sacredGeometryClipToCircleLabel", field<bool>(&Config::clipToBoundingCircle)),
        rows::toggle("Inspector.Pattern.sacredGeometryConstructionLinesLabel",
                     field<bool>(&Config::showConstructionLines)),
    };
}

}  // namespace penloom
