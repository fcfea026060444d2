/*
 * Builds the rows of a flow field, which has one set of settings for design mode and another for
 * formula mode. Both sets are in the list, and the wrappers `inDesign` and `inFormula` give their
 * rows opposite tests, so exactly one set shows at a time. The mode switch, the type and the
 * variation have no such wrapper and serve both modes.
 */
#include "Penloom/inspector/model/FlowFieldSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/ModeSwitchRow.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/fields/FlowFieldConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {
namespace {

// Takes the row by value and moves it on, so the caller's temporary becomes the finished row. The
// test looks at the configuration it is given, not at the one from which the list was built.
[[nodiscard]] ParameterDescriptor inDesign(ParameterDescriptor row) {
    return std::move(row).visibleWhen(
        RecordFunction<bool>([](const FlowFieldConfig& config) { return !config.isFormulaMode(); }));
}

// Must stay the exact opposite of `inDesign`, or a mode would show both sets or neither.
[[nodiscard]] ParameterDescriptor inFormula(ParameterDescriptor row) {
    return std::move(row).visibleWhen(
        RecordFunction<bool>([](const FlowFieldConfig& config) { return config.isFormulaMode(); }));
}

}  // namespace

// Design mode shows 6 of the 10 rows, three of them its own, and formula mode shows 7, four of
// them its own.
ParameterDescriptors FlowFieldSectionRows::rows(const PatternConfig&) {
    constexpr auto real = [](auto field) { return SectionFields<FlowFieldConfig>::real(field); };
    constexpr auto whole = [](auto field) { return SectionFields<FlowFieldConfig>::whole(field); };

    return {
        modeSwitchRow<FlowFieldConfig>(),
        rows::menuPicker("Inspector.Pattern.flowFieldTypeLabel", optionLabels<FlowFieldType>(),
                         FieldBinding<int>::of<FlowFieldConfig>(&FlowFieldConfig::type)),
        inDesign(
            rows::intSlider("Inspector.Pattern.flowFieldDensityLabel", whole(&FlowFieldConfig::density), {0, 5000})),
        inDesign(rows::intSlider("Inspector.Pattern.flowFieldLengthLabel", whole(&FlowFieldConfig::length), {10, 300})),
        inDesign(rows::doubleSlider("Inspector.Pattern.flowFieldTurbulenceLabel", real(&FlowFieldConfig::turbulence),
                                    {0, 10}, NumberFormat{2})),
        inFormula(rows::intSlider("Inspector.Pattern.flowFieldParticleCountLabel",
                                  whole(&FlowFieldConfig::particleCount), {20, 1000})),
        inFormula(rows::intSlider("Inspector.Pattern.flowFieldStepCountLabel", whole(&FlowFieldConfig::stepCount),
                                  {10, 300})),
        inFormula(rows::doubleSlider("Inspector.Pattern.flowFieldStepLengthLabel", real(&FlowFieldConfig::stepLength),
                                     {0.5, 10}, NumberFormat{2})),
        inFormula(rows::doubleSlider("Inspector.Pattern.flowFieldNoiseScaleLabel", real(&FlowFieldConfig::noiseScale),
                                     {0.5, 15}, NumberFormat{2})),
        // One variation for both sets, so that switching the mode keeps the drawing's variant.
        rows::variation(FieldBinding<std::int64_t>([](const FlowFieldConfig& config) { return config.seed; },
                                                   [](FlowFieldConfig& config, std::int64_t seed) {
                                                       // The row reads `seed` alone, so a write has to set
                                                       // both fields for the shown number to hold in both
                                                       // modes. Choosing 7 stores 7 twice.
                                                       config.seed = seed;
                                                       // If the two seeds differ beforehand, the row shows
                                                       // `seed`, and the first write through it makes them
                                                       // equal.
                                                       config.formulaSeed = seed;
                                                   })),
    };
}

}  // namespace penloom
