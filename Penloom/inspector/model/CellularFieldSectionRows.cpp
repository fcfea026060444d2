/*
 * Lists the rows of the cellular-field section, each bound to one field of `CellularFieldConfig`.
 * The list itself is the same for every configuration. Rows that matter only for certain values
 * carry a condition, which takes a configuration and tells whether the row shows.
 */
#include "Penloom/inspector/model/CellularFieldSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {
// The argument has no name because nothing here reads it; what depends on the values is left to
// the conditions.
ParameterDescriptors CellularFieldSectionRows::rows(const PatternConfig&) {
    using Fields = SectionFields<CellularFieldConfig>;

    // A Voronoi field with a random distribution and with inset and corner radius at 0 shows all
    // nine rows. The edge keep's condition compares with exactly 0, so an inset of 0.01 is enough
    // to hide that row, even while the corner radius is still 0.
    return {
        rows::menuPicker("Inspector.Pattern.cellularFieldTypeLabel", optionLabels<CellularFieldType>(),
                         Fields::field<int>(&CellularFieldConfig::type)),
        rows::intSlider("Inspector.Pattern.cellularFieldDensityLabel",
                        Fields::field<std::int64_t>(&CellularFieldConfig::density), {20, 2000}),
        rows::menuPicker("Inspector.Pattern.seedDistributionLabel", optionLabels<SeedDistribution>(),
                         Fields::field<int>(&CellularFieldConfig::distribution)),
        rows::intSlider("Inspector.Pattern.lloydIterationsLabel",
                        Fields::field<std::int64_t>(&CellularFieldConfig::lloydIterations), {0, 5}),
        rows::doubleSlider("Inspector.Pattern.cellularFieldInsetLabel",
                           Fields::field<double>(&CellularFieldConfig::cellInset), {0, 0.5}, NumberFormat{2}),
        rows::doubleSlider("Inspector.Pattern.cellularFieldCornerRadiusLabel",
                           Fields::field<double>(&CellularFieldConfig::cornerRadius), {0, 1}, NumberFormat{2}),
        rows::doubleSlider("Inspector.Pattern.cellularFieldEdgeKeepLabel",
                           Fields::field<double>(&CellularFieldConfig::edgeKeepProbability), {0, 1}, NumberFormat{2})
            .visibleWhen(RecordFunction<bool>(
                [](const CellularFieldConfig& config) { return config.cellInset == 0 && config.cornerRadius == 0; })),
        rows::toggle("Inspector.Pattern.clipToBoundsLabel", Fields::field<bool>(&CellularFieldConfig::clipToBounds))
            .visibleWhen(RecordFunction<bool>(
                [](const CellularFieldConfig& config) { return config.type == CellularFieldType::voronoi; })),
        rows::variation(Fields::field<std::int64_t>(&CellularFieldConfig::seed))
            .visibleWhen(RecordFunction<bool>(
                [](const CellularFieldConfig& config) { return config.distribution == SeedDistribution::random; })),
    };
}

}  // namespace penloom
