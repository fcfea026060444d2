/*
 * Builds the rows of a disordered grid by joining three lists: its own rows, the falloff rows
 * shared through a template, and the variation row. The list does not depend on the configuration
 * passed in. Its only conditional rows come from `falloffRows`, which attaches the visibility
 * tests itself.
 */
#include "Penloom/inspector/model/DisorderedGridSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/FalloffRows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/grids/DisorderedGridConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {

// With a uniform falloff only the falloff picker follows the second divider. With a radial one,
// two centre rows and two radius rows join it.
ParameterDescriptors DisorderedGridSectionRows::rows(const PatternConfig&) {
    constexpr auto real = [](auto field) { return SectionFields<DisorderedGridConfig>::real(field); };
    constexpr auto whole = [](auto field) { return SectionFields<DisorderedGridConfig>::whole(field); };

    // `falloffRows` returns a whole list, so the parts are flattened here in the order in which
    // they appear. The falloff divider closes the first part and therefore sits directly above the
    // falloff picker. The shared rows compile only because `DisorderedGridConfig` derives from
    // `FalloffSettings`. The three disorders use the same range, 0 to 1, with two decimals.
    return rows::joined({
        {rows::menuPicker("Inspector.Pattern.elementShapeLabel", optionLabels<ElementShape>(),
                          FieldBinding<int>::of<DisorderedGridConfig>(&DisorderedGridConfig::shape)),
         rows::intSlider("Inspector.Pattern.concentricRingsLabel", whole(&DisorderedGridConfig::concentricRings),
                         {0, 6}),
         rows::intSlider("Inspector.Pattern.disorderedGridColumnsLabel", whole(&DisorderedGridConfig::columns),
                         {2, 100}),
         rows::intSlider("Inspector.Pattern.disorderedGridRowsLabel", whole(&DisorderedGridConfig::rows), {2, 100}),
         rows::doubleSlider("Inspector.Pattern.disorderedGridGapLabel", real(&DisorderedGridConfig::gap), {0, 0.9},
                            NumberFormat{2}),
         rows::divider("disorderDivider"),
         rows::doubleSlider("Inspector.Pattern.disorderedGridPositionLabel",
                            real(&DisorderedGridConfig::positionDisorder), {0, 1}, NumberFormat{2}),
         rows::doubleSlider("Inspector.Pattern.disorderedGridRotationLabel",
                            real(&DisorderedGridConfig::rotationDisorder), {0, 1}, NumberFormat{2}),
         rows::doubleSlider("Inspector.Pattern.disorderedGridScaleLabel", real(&DisorderedGridConfig::scaleDisorder),
                            {0, 1}, NumberFormat{2}),
         rows::divider("falloffDivider")},
        falloffRows<DisorderedGridConfig>(),
        {rows::variation(FieldBinding<std::int64_t>::of<DisorderedGridConfig>(&DisorderedGridConfig::seed))},
    });
}

}  // namespace penloom
