/*
 * Builds the attractor section's rows for one configuration. `rows` looks at the mode and system
 * of that configuration only to choose which rows to list; the bindings in the rows read and write
 * whatever configuration they are called with. The list therefore fits one mode and one system and
 * has to be built again when either changes. Coefficient rows come from the table `kCoefficients`,
 * and choosing a system goes through `withSystem`.
 */
#include "Penloom/inspector/model/AttractorSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/ModeSwitchRow.h"
#include "Penloom/patterns/catalog/OptionNames.h"

#include <cmath>

namespace penloom {
namespace {

/// One coefficient row of a system in formula mode; `title` is a localisation key, or the symbol itself.
struct Coefficient {
    AttractorType type;
    std::string_view title;
    // True sends the row round `rows::doubleSlider`, so that `title` is used untranslated.
    bool isSymbol;
    // A pointer to member, so that one builder can bind a row to whichever coefficient the table
    // names.
    double AttractorConfig::*field;
    platform::ClosedRange<double> range;
    int fractionDigits;
};

using enum AttractorType;
constexpr std::string_view kA = "Inspector.Pattern.aLabel";
constexpr std::string_view kB = "Inspector.Pattern.bLabel";
constexpr std::string_view kC = "Inspector.Pattern.cLabel";
constexpr std::string_view kD = "Inspector.Pattern.dLabel";

// A system's rows appear in the order they have here. The same field can have different limits
// from system to system: `a` runs from 1 to 20 for lorenz but from 20 to 50 for chen. A system
// that uses fewer coefficients, such as thomas with `a` alone, has fewer entries.
const Coefficient kCoefficients[] = {
    {lorenz, "σ", true, &AttractorConfig::a, {1, 20}, 2},
    {lorenz, "ρ", true, &AttractorConfig::b, {1, 50}, 2},
    {lorenz, "β", true, &AttractorConfig::c, {0.1, 10}, 3},
    {rossler, kA, false, &AttractorConfig::a, {0.01, 0.5}, 3},
    {rossler, kB, false, &AttractorConfig::b, {0.01, 0.5}, 3},
    {rossler, kC, false, &AttractorConfig::c, {1, 25}, 2},
    {aizawa, kA, false, &AttractorConfig::a, {0.1, 2}, 3},
    {aizawa, kB, false, &AttractorConfig::b, {0.1, 2}, 3},
    {aizawa, kC, false, &AttractorConfig::c, {0.1, 2}, 3},
    {aizawa, kD, false, &AttractorConfig::d, {0.1, 10}, 2},
    {thomas, kA, false, &AttractorConfig::a, {0.01, 0.5}, 4},
    {halvorsen, kA, false, &AttractorConfig::a, {0.5, 3}, 3},
    {noseHoover, kA, false, &AttractorConfig::a, {0.1, 5}, 3},
    {dadras, kA, false, &AttractorConfig::a, {1, 10}, 2},
    {dadras, kB, false, &AttractorConfig::b, {0.5, 5}, 2},
    {dadras, kC, false, &AttractorConfig::c, {0.5, 5}, 2},
    {dadras, kD, false, &AttractorConfig::d, {0.5, 5}, 2},
    {chen, kA, false, &AttractorConfig::a, {20, 50}, 1},
    {chen, kB, false, &AttractorConfig::b, {1, 10}, 2},
    {chen, kC, false, &AttractorConfig::c, {15, 40}, 1},
};

// Shared by the detail and iterations sliders, so both modes allow the same counts.
constexpr platform::ClosedRange<int> kStepRange{static_cast<int>(AttractorConfig::kStepCounts.lower),
                                                static_cast<int>(AttractorConfig::kStepCounts.upper)};

[[nodiscard]] ParameterDescriptor coefficientRow(const Coefficient& coefficient) {
    const NumberFormat format{coefficient.fractionDigits};
    if (!coefficient.isSymbol)
        return rows::doubleSlider(coefficient.title, FieldBinding<double>(coefficient.field), coefficient.range,
                                  format);
    // The Greek letters of the Lorenz system stand as they are, in every language.
    return {.id = std::string(coefficient.title),
            .control = ParameterDescriptor::DoubleSlider{
                std::string(coefficient.title), FieldBinding<double>(coefficient.field), coefficient.range, format}};
}

}  // namespace

AttractorConfig AttractorSectionRows::withSystem(const AttractorConfig& config, AttractorType type) {
    // Fields not assigned below carry over from the copy.
    AttractorConfig result = config;
    result.type = type;
    const std::array<double, 4> start = AttractorConfig::canonicalCoefficients(type);
    result.a = start[0];
    result.b = start[1];
    result.c = start[2];
    result.d = start[3];
    // Detail and iterations start equal, so the slider begins at the same count in either mode.
    result.detail = AttractorConfig::baseStepCount(type);
    result.iterations = result.detail;
    result.variation = 0;
    return result;
}

ParameterDescriptors AttractorSectionRows::rows(const PatternConfig& shown) {
    // A reference cast throws `std::bad_cast` for another pattern's configuration, so the caller
    // must pass an attractor's.
    const auto& config = dynamic_cast<const AttractorConfig&>(shown);
    ParameterDescriptors result = {
        modeSwitchRow<AttractorConfig>(),
        rows::menuPicker(
            "Inspector.Pattern.attractorTypeLabel", optionLabels<AttractorType>(),
            FieldBinding<int>([](const AttractorConfig& current) { return static_cast<int>(current.type); },
                              [](AttractorConfig& current, int index) {
                                  // The menu index is taken as the enumeration's value, so the
                                  // labels must stand in the order of the enumerators. The whole
                                  // configuration is replaced, not just the type, because one
                                  // system's coefficients may lie outside the next one's ranges.
                                  current = withSystem(current, static_cast<AttractorType>(index));
                              })),
        rows::menuPicker("Inspector.Pattern.attractorProjectionLabel", optionLabels<AttractorProjection>(),
                         FieldBinding<int>::of<AttractorConfig>(&AttractorConfig::projection)),
    };
    if (!config.isFormulaMode()) {
        result.push_back(rows::intSlider("Inspector.Pattern.detailLabel", &AttractorConfig::detail, kStepRange));
        // A plain slider in whole percents, on the two-decimal step that documents keep.
        result.push_back(
            rows::intSlider("Inspector.Pattern.variationLabel",
                            FieldBinding<std::int64_t>(
                                [](const AttractorConfig& current) {
                                    // 37.4 shows as 37; `lround` takes halves away from zero, so
                                    // 37.5 shows as 38.
                                    return static_cast<std::int64_t>(std::lround(current.variation));
                                },
                                [](AttractorConfig& current, std::int64_t value) {
                                    current.variation = AttractorConfig::snappedVariation(value);
                                }),
                            {0, 100}, RecordFunction<std::string>::ofView([](RecordView) { return std::string(); })));
        return result;
    }
    result.push_back(rows::intSlider("Inspector.Pattern.iterationsLabel",
                                     FieldBinding<std::int64_t>::of<AttractorConfig>(&AttractorConfig::iterations),
                                     kStepRange));
    // For rossler this adds a, b and c; a system without entries in the table would add no row.
    for (const Coefficient& coefficient : kCoefficients)
        if (coefficient.type == config.type)
            result.push_back(coefficientRow(coefficient));
    return result;
}

}  // namespace penloom
