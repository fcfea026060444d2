#include "Penloom/inspector/model/DisorderedGridSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/grids/DisorderedGridConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {
namespace {

using Config = DisorderedGridConfig;
const NumberFormat kHundredths{2};

template <typename Field, typename Base>
[[nodiscard]] FieldBinding<double> real(Field Base::*field) {
    return FieldBinding<double>::of<Config>(field);
}

template <typename Field, typename Base>
[[nodiscard]] FieldBinding<std::int64_t> whole(Field Base::*field) {
    return FieldBinding<std::int64_t>::of<Config>(field);
}

[[nodiscard]] ParameterDescriptor shownFor(ParameterDescriptor row, bool (*condition)(FalloffType)) {
    return std::move(row).visibleWhen(
        RecordFunction<bool>([condition](const Config& config) { return condition(config.falloff); }));
}

[[nodiscard]] bool hasCentre(FalloffType falloff) {
    return falloff != FalloffType::uniform;
}
[[nodiscard]] bool isRadial(FalloffType falloff) {
    return falloff == FalloffType::radial;
}
[[nodiscard]] bool isLinear(FalloffType falloff) {
    return falloff == FalloffType::linear;
}

}  // namespace

ParameterDescriptors DisorderedGridSectionRows::rows(const PatternConfig&) {
    return {
        rows::menuPicker("Inspector.Pattern.elementShapeLabel", optionLabels<ElementShape>(),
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
        rows::divider("falloffDivider"),
        rows::menuPicker("Inspector.Pattern.warpedGridFalloffTypeLabel", optionLabels<FalloffType>(),
                         FieldBinding<int>::of<Config>(&Config::falloff)),
        shownFor(rows::doubleSlider("Inspector.Pattern.warpedGridFalloffCenterXLabel", real(&Config::falloffCenterX),
                                    {0, 1}, kHundredths),
                 hasCentre),
        shownFor(rows::doubleSlider("Inspector.Pattern.warpedGridFalloffCenterYLabel", real(&Config::falloffCenterY),
                                    {0, 1}, kHundredths),
                 hasCentre),
        shownFor(rows::doubleSlider("Inspector.Pattern.warpedGridFalloffInnerLabel", real(&Config::falloffInnerRadius),
                                    {0, 1}, kHundredths),
                 isRadial),
        shownFor(rows::doubleSlider("Inspector.Pattern.warpedGridFalloffOuterLabel", real(&Config::falloffOuterRadius),
                                    {0.05, 1}, kHundredths),
                 isRadial),
        shownFor(rows::doubleSlider("Inspector.Pattern.warpedGridFalloffAngleLabel", real(&Config::falloffAngle),
                                    {0, 360}, {1, "°"}),
                 isLinear),
        shownFor(rows::doubleSlider("Inspector.Pattern.warpedGridFalloffBandLabel", real(&Config::falloffBand),
                                    {0.05, 1}, kHundredths),
                 isLinear),
        rows::variation(FieldBinding<std::int64_t>::of<Config>(&Config::seed)),
    };
}

}  // namespace penloom
