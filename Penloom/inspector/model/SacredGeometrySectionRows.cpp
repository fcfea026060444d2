/*
 * Returns a fixed list of seven rows, each bound to one field of SacredGeometryConfig, with the
 * list's order as the display order. The configuration passed in is not looked at, so the rows
 * never depend on its values and the list need not be rebuilt after an edit.
 */
#include "Penloom/inspector/model/SacredGeometrySectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/shapes/SacredGeometryConfig.h"

namespace penloom {
// Zero rings is a valid choice, while the symmetry order starts at 2. The connection rule is bound
// as an int, so the order of its option labels has to agree with the numbers the binding reads and
// writes.
ParameterDescriptors SacredGeometrySectionRows::rows(const PatternConfig&) {
    using Fields = SectionFields<SacredGeometryConfig>;

    // The symmetry order comes first although the configuration holds the rings first.
    return {
        rows::intSlider("Inspector.Pattern.sacredGeometrySymmetryLabel",
                        Fields::field<std::int64_t>(&SacredGeometryConfig::symmetryOrder), {2, 12}),
        rows::intSlider("Inspector.Pattern.sacredGeometryRingsLabel",
                        Fields::field<std::int64_t>(&SacredGeometryConfig::rings), {0, 8}),
        rows::doubleSlider("Inspector.Pattern.sacredGeometryOverlapLabel",
                           Fields::field<double>(&SacredGeometryConfig::overlap), {0, 2}, {2}),
        rows::menuPicker("Inspector.Pattern.sacredGeometryConnectionLabel", optionLabels<SacredGeometryConnection>(),
                         Fields::field<int>(&SacredGeometryConfig::connectionRule)),
        rows::toggle("Inspector.Pattern.sacredGeometryCenterCircleLabel",
                     Fields::field<bool>(&SacredGeometryConfig::centerCircle)),
        rows::toggle("Inspector.Pattern.sacredGeometryClipToCircleLabel",
                     Fields::field<bool>(&SacredGeometryConfig::clipToBoundingCircle)),
        rows::toggle("Inspector.Pattern.sacredGeometryConstructionLinesLabel",
                     Fields::field<bool>(&SacredGeometryConfig::showConstructionLines)),
    };
}

}  // namespace penloom
