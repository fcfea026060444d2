#include "Penloom/inspector/model/DisorderedGridSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/FalloffRows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/grids/DisorderedGridConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {
namespace {

using Config = DisorderedGridConfig;
const NumberFormat kHundredths{2};

constexpr auto real = [](auto field) { return SectionFields<Config>::real(field); };
constexpr auto whole = [](auto field) { return SectionFields<Config>::whole(field); };

}  // namespace

ParameterDescriptors DisorderedGridSectionRows::rows(const PatternConfig&) {
    return rows::joined({
        {rows::menuPicker("Inspector.Pattern.elementShapeLabel", optionLabels<ElementShape>(),
                          FieldBinding<int>::of<Config>(&Config::shape)),
         rows::intSlider("Inspector.Pattern.concentricRingsLabel", whole(&Config::concentricRings), {0, 6}),
         rows::intSlider("Inspector.Pattern.disorderedGridColumnsLabel", whole(&Config::columns), {2, 100}),
         rows::intSlider("Inspector.Pattern.disorderedGridRowsLabel", whole(&Config::rows), {2, 100}),
         rows::doubleSlider("Inspector.Pattern.disorderedGridGapLabel", real(&Config::gap), {0, 0.9}, kHundredths),
         rows::divider("disorderDivider"),
         rows::doubleSlider("Inspector.Pattern.disorderedGridPositionLabel", real(&Config::positionDisorder), {0, 1},
                            kHundredths),
         rows::doubleSlider("Inspector.Pattern.disorderedGridRotationLabel", real(&Config::rotationDisorder), {0, 1},
                            kHundredths),
         rows::doubleSlider("Inspector.Pattern.disorderedGridScaleLabel", real(&Config::scaleDisorder), {0, 1},
                            kHundredths),
         rows::divider("falloffDivider")},
        falloffRows<Config>(),
        {rows::variation(FieldBinding<std::int64_t>::of<Config>(&Config::seed))},
    });
}

}  // namespace penloom
