/*
 * Builds the rows of a contour field from two kinds of decision. The wording of some labels is
 * settled once, from the configuration passed to `rows`, while the visibility of a row is a
 * predicate over a configuration. The small functions at the top are those predicates, and they
 * test the source, the mode or both. Hence a change of source or mode can hide and show rows of an
 * existing list, but new wording needs a new call of `rows`.
 */
#include "Penloom/inspector/model/ContourFieldSectionRows.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/ModeSwitchRow.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/schema/PatternRows.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"

namespace penloom {
namespace {

using Source = ContourFieldSource;

// The Perlin variants share the same fields and rows. A new variant has to be added here, or its
// frequency and detail rows stay hidden.
[[nodiscard]] bool isPerlin(Source source) {
    return source == Source::perlin || source == Source::ridgedPerlin || source == Source::warpedPerlin;
}

[[nodiscard]] bool showsPerlin(const ContourFieldConfig& config) {
    return isPerlin(config.source);
}
// Persistence needs both conditions: with a Perlin source in design mode the frequency and the
// octaves show, but this row does not.
[[nodiscard]] bool showsPerlinFormula(const ContourFieldConfig& config) {
    return isPerlin(config.source) && config.isFormulaMode();
}
[[nodiscard]] bool showsWaves(const ContourFieldConfig& config) {
    return config.source == Source::waves;
}
// Both sources edit the one `pointCount` field, so the number carries over when the user switches
// between them.
[[nodiscard]] bool showsPoints(const ContourFieldConfig& config) {
    return config.source == Source::metaballs || config.source == Source::distancePoints;
}
// Wraps the member function so that it has the same form as the other predicates and can be handed
// to `shownWhen`.
[[nodiscard]] bool showsFormula(const ContourFieldConfig& config) {
    return config.isFormulaMode();
}

}  // namespace

// For waves in formula mode, the three Perlin rows and the point count are hidden. What shows is
// the mode switch, the source, the wave frequency, the two level rows, the grid resolution, the
// two lengths and the variation, 9 of the 13 rows.
ParameterDescriptors ContourFieldSectionRows::rows(const PatternConfig& shown) {
    constexpr auto real = [](auto field) { return SectionFields<ContourFieldConfig>::real(field); };
    constexpr auto whole = [](auto field) { return SectionFields<ContourFieldConfig>::whole(field); };
    constexpr auto shownWhen = &SectionFields<ContourFieldConfig>::shownWhen;

    // The cast is to a reference, so a configuration of another kind throws `std::bad_cast`
    // instead of yielding null. Callers must pass a `ContourFieldConfig`.
    const auto& config = dynamic_cast<const ContourFieldConfig&>(shown);
    // Read once for the labels below. The predicates ask their own configuration for the mode and
    // do not use this value.
    const bool isFormula = config.isFormulaMode();
    // Design mode calls the quantile levels adaptive; the stored case is the same.
    const std::vector<std::string> distributions = {localizedString("Pattern.ContourLevelDistribution.linear"),
                                                    localizedString(isFormula
                                                                        ? "Pattern.ContourLevelDistribution.quantile"
                                                                        : "Pattern.ContourLevelDistribution.adaptive")};
    // The explicit identifiers keep rows apart where labels cannot. The Perlin and wave
    // frequencies share one label key, and the labels of the octaves and the point count change
    // with the mode or the source while the row stays the same one. The level distribution is
    // bound as an integer, so the order of `distributions` has to follow the order of the enum's
    // cases.
    return {
        modeSwitchRow<ContourFieldConfig>(),
        rows::menuPicker("Inspector.Pattern.contourFieldSourceLabel", optionLabels<Source>(),
                         FieldBinding<int>::of<ContourFieldConfig>(&ContourFieldConfig::source)),
        shownWhen(rows::doubleSlider("Inspector.Pattern.contourFieldPerlinFrequencyLabel",
                                     real(&ContourFieldConfig::perlinFrequency), {0.5, 12}, NumberFormat{2})
                      .identifiedAs("perlinFrequency"),
                  showsPerlin),
        shownWhen(rows::intSlider(isFormula ? "Inspector.Pattern.contourFieldPerlinOctavesLabel"
                                            : "Inspector.Pattern.contourFieldDetailLabel",
                                  whole(&ContourFieldConfig::perlinOctaves), {1, 6})
                      .identifiedAs("perlinOctaves"),
                  showsPerlin),
        shownWhen(rows::doubleSlider("Inspector.Pattern.contourFieldPerlinPersistenceLabel",
                                     real(&ContourFieldConfig::perlinPersistence), {0.1, 0.9}, NumberFormat{2})
                      .identifiedAs("perlinPersistence"),
                  showsPerlinFormula),
        shownWhen(rows::doubleSlider("Inspector.Pattern.contourFieldPerlinFrequencyLabel",
                                     real(&ContourFieldConfig::waveFrequency), {0.5, 12}, NumberFormat{2})
                      .identifiedAs("waveFrequency"),
                  showsWaves),
        shownWhen(rows::intSlider(config.source == Source::distancePoints
                                      ? "Inspector.Pattern.contourFieldPointCountLabel"
                                      : "Inspector.Pattern.contourFieldMetaballCountLabel",
                                  whole(&ContourFieldConfig::pointCount), {2, 30})
                      .identifiedAs("pointCount"),
                  showsPoints),
        rows::intSlider("Inspector.Pattern.contourFieldLevelCountLabel", whole(&ContourFieldConfig::levelCount),
                        {2, 60}),
        rows::menuPicker("Inspector.Pattern.contourFieldLevelDistributionLabel", distributions,
                         FieldBinding<int>::of<ContourFieldConfig>(&ContourFieldConfig::levelDistribution)),
        shownWhen(rows::intSlider("Inspector.Pattern.contourFieldGridResolutionLabel",
                                  whole(&ContourFieldConfig::gridResolution), {30, 300}),
                  showsFormula),
        shownWhen(rows::length("Inspector.Pattern.contourFieldMinLengthLabel",
                               real(&ContourFieldConfig::minPolylineLengthMM), {0, 20}),
                  showsFormula),
        shownWhen(rows::length("Inspector.Pattern.contourFieldSimplifyLabel",
                               real(&ContourFieldConfig::simplifyToleranceMM), {0, 1}),
                  showsFormula),
        rows::variation(whole(&ContourFieldConfig::seed)),
    };
}

}  // namespace penloom
