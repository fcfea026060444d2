#include "Penloom/inspector/model/FlowFieldSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/ModeSwitchRow.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/fields/FlowFieldConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {
namespace {

using Config = FlowFieldConfig;
const NumberFormat kHundredths{2};

[[nodiscard]] FieldBinding<double> real(double Config::*field) {
    return FieldBinding<double>::of<Config>(field);
}

[[nodiscard]] FieldBinding<std::int64_t> whole(int Config::*field) {
    return FieldBinding<std::int64_t>::of<Config>(field);
}

[[nodiscard]] ParameterDescriptor inDesign(ParameterDescriptor row) {
    return std::move(row).visibleWhen(
        RecordFunction<bool>([](const Config& config) { return !config.isFormulaMode(); }));
}

[[nodiscard]] ParameterDescriptor inFormula(ParameterDescriptor row) {
    return std::move(row).visibleWhen(
        RecordFunction<bool>([](const Config& config) { return config.isFormulaMode(); }));
}

}  // namespace

ParameterDescriptors FlowFieldSectionRows::rows(const PatternConfig&) {
    return {
        modeSwitchRow<Config>(),
        rows::menuPicker("Inspector.Pattern.flowFieldTypeLabel", optionLabels<FlowFieldType>(),
                         FieldBinding<int>::of<Config>(&Config::type)),
        inDesign(rows::intSlider("Inspector.Pattern.flowFieldDensityLabel", whole(&Config::density), {0, 5000})),
        inDesign(rows::intSlider("Inspector.Pattern.flowFieldLengthLabel", whole(&Config::length), {10, 300})),
        inDesign(rows::doubleSlider("Inspector.Pattern.flowFieldTurbulenceLabel", real(&Config::turbulence), {0, 10},
                                    kHundredths)),
        inFormula(rows::intSlider("Inspector.Pattern.flowFieldParticleCountLabel", whole(&Config::particleCount),
                                  {20, 1000})),
        inFormula(rows::intSlider("Inspector.Pattern.flowFieldStepCountLabel", whole(&Config::stepCount), {10, 300})),
        inFormula(rows::doubleSlider("Inspector.Pattern.flowFieldStepLengthLabel", real(&Config::stepLength), {0.5, 10},
                                     kHundredths)),
        inFormula(rows::doubleSlider("Inspector.Pattern.flowFieldNoiseScaleLabel", real(&Config::noiseScale), {0.5, 15},
                                     kHundredths)),
        // One variation for both sets, so that switching the mode keeps the drawing's variant.
        rows::variation(FieldBinding<std::int64_t>([](const Config& config) { return config.seed; },
                                                   [](Config& config, std::int64_t seed) {
                                                       config.seed = seed;
                                                       config.formulaSeed = seed;
                                                   })),
    };
}

}  // namespace penloom
