/*
 * Builds the rows of a field grid as one list that does not depend on the configuration passed in.
 * Two rows, the rotate switch and the octaves, carry a test on the configuration's element or
 * noise style. The tests are independent of each other, so either row can be hidden alone.
 */
#include "Penloom/inspector/model/FieldGridSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/grids/FieldGridConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {

// With a circle and Worley noise both conditional rows are hidden, which leaves 9 of the 11
// entries, two dividers among them.
ParameterDescriptors FieldGridSectionRows::rows(const PatternConfig&) {
    constexpr auto real = [](auto field) { return SectionFields<FieldGridConfig>::real(field); };
    constexpr auto whole = [](auto field) { return SectionFields<FieldGridConfig>::whole(field); };

    // A circle looks the same at any angle, so its rotate switch would have no visible effect.
    // Hiding a row does not touch its field: the rotate setting is still there when another
    // element is chosen. The smallest and largest size share one row with two bindings and a
    // single range, 0 to 1.
    return {
        rows::menuPicker("Inspector.Pattern.fieldGridTypeLabel", optionLabels<NoiseStyle>(),
                         FieldBinding<int>::of<FieldGridConfig>(&FieldGridConfig::noiseStyle)),
        rows::menuPicker("Inspector.Pattern.elementShapeLabel", optionLabels<ElementShape>(),
                         FieldBinding<int>::of<FieldGridConfig>(&FieldGridConfig::element)),
        rows::toggle("Inspector.Pattern.fieldGridRotateLabel",
                     FieldBinding<bool>::of<FieldGridConfig>(&FieldGridConfig::rotate))
            .visibleWhen(RecordFunction<bool>(
                [](const FieldGridConfig& config) { return config.element != ElementShape::circle; })),
        rows::intSlider("Inspector.Pattern.fieldGridColumnsLabel", whole(&FieldGridConfig::columns), {2, 100}),
        rows::intSlider("Inspector.Pattern.fieldGridRowsLabel", whole(&FieldGridConfig::rows), {2, 100}),
        rows::divider("gridDivider"),
        rows::doubleSlider("Inspector.Pattern.fieldGridFrequencyLabel", real(&FieldGridConfig::frequency), {0.2, 8},
                           {1}),
        rows::intSlider("Inspector.Pattern.fieldGridOctavesLabel", whole(&FieldGridConfig::octaves), {1, 6})
            .visibleWhen(RecordFunction<bool>(
                [](const FieldGridConfig& config) { return config.noiseStyle != NoiseStyle::worley; })),
        rows::divider("sizeDivider"),
        rows::minMax("Inspector.Pattern.fieldGridMinSizeLabel", "Inspector.Pattern.fieldGridMaxSizeLabel",
                     real(&FieldGridConfig::minSize), real(&FieldGridConfig::maxSize), {0, 1}, {2}),
        rows::variation(whole(&FieldGridConfig::seed)),
    };
}

}  // namespace penloom
