#include "Penloom/inspector/model/FieldGridSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/grids/FieldGridConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {
namespace {

using Config = FieldGridConfig;

constexpr auto real = [](auto field) { return SectionFields<Config>::real(field); };
constexpr auto whole = [](auto field) { return SectionFields<Config>::whole(field); };

}  // namespace

ParameterDescriptors FieldGridSectionRows::rows(const PatternConfig&) {
    return {
        rows::menuPicker("Inspector.Pattern.fieldGridTypeLabel", optionLabels<NoiseStyle>(),
                         FieldBinding<int>::of<Config>(&Config::noiseStyle)),
        rows::menuPicker("Inspector.Pattern.elementShapeLabel", optionLabels<ElementShape>(),
                         FieldBinding<int>::of<Config>(&Config::element)),
        rows::toggle("Inspector.Pattern.fieldGridRotateLabel", FieldBinding<bool>::of<Config>(&Config::rotate))
            .visibleWhen(
                RecordFunction<bool>([](const Config& config) { return config.element != ElementShape::circle; })),
        rows::intSlider("Inspector.Pattern.fieldGridColumnsLabel", whole(&Config::columns), {2, 100}),
        rows::intSlider("Inspector.Pattern.fieldGridRowsLabel", whole(&Config::rows), {2, 100}),
        rows::divider("gridDivider"),
        rows::doubleSlider("Inspector.Pattern.fieldGridFrequencyLabel", real(&Config::frequency), {0.2, 8}, {1}),
        rows::intSlider("Inspector.Pattern.fieldGridOctavesLabel", whole(&Config::octaves), {1, 6})
            .visibleWhen(
                RecordFunction<bool>([](const Config& config) { return config.noiseStyle != NoiseStyle::worley; })),
        rows::divider("sizeDivider"),
        rows::minMax("Inspector.Pattern.fieldGridMinSizeLabel", "Inspector.Pattern.fieldGridMaxSizeLabel",
                     real(&Config::minSize), real(&Config::maxSize), {0, 1}, {2}),
        rows::variation(whole(&Config::seed)),
    };
}

}  // namespace penloom
