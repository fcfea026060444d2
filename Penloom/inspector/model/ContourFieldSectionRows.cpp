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

using Config = ContourFieldConfig;
using Source = ContourFieldSource;
const NumberFormat kHundredths{2};

constexpr auto real = [](auto field) { return SectionFields<Config>::real(field); };
constexpr auto whole = [](auto field) { return SectionFields<Config>::whole(field); };

[[nodiscard]] bool isPerlin(Source source) {
    return source == Source::perlin || source == Source::ridgedPerlin || source == Source::warpedPerlin;
}

constexpr auto shownWhen = &SectionFields<Config>::shownWhen;

[[nodiscard]] bool showsPerlin(const Config& config) {
    return isPerlin(config.source);
}
[[nodiscard]] bool showsPerlinFormula(const Config& config) {
    return isPerlin(config.source) && config.isFormulaMode();
}
[[nodiscard]] bool showsWaves(const Config& config) {
    return config.source == Source::waves;
}
[[nodiscard]] bool showsPoints(const Config& config) {
    return config.source == Source::metaballs || config.source == Source::distancePoints;
}
[[nodiscard]] bool showsFormula(const Config& config) {
    return config.isFormulaMode();
}

}  // namespace

ParameterDescriptors ContourFieldSectionRows::rows(const PatternConfig& shown) {
    const auto& config = dynamic_cast<const Config&>(shown);
    const bool isFormula = config.isFormulaMode();
    // Design mode calls the quantile levels adaptive; the stored case is the same.
    const std::vector<std::string> distributions = {localizedString("Pattern.ContourLevelDistribution.linear"),
                                                    localizedString(isFormula
                                                                        ? "Pattern.ContourLevelDistribution.quantile"
                                                                        : "Pattern.ContourLevelDistribution.adaptive")};
    return {
        modeSwitchRow<Config>(),
        rows::menuPicker("Inspector.Pattern.contourFieldSourceLabel", optionLabels<Source>(),
                         FieldBinding<int>::of<Config>(&Config::source)),
        shownWhen(rows::doubleSlider("Inspector.Pattern.contourFieldPerlinFrequencyLabel",
                                     real(&Config::perlinFrequency), {0.5, 12}, kHundredths)
                      .identifiedAs("perlinFrequency"),
                  showsPerlin),
        shownWhen(rows::intSlider(isFormula ? "Inspector.Pattern.contourFieldPerlinOctavesLabel"
                                            : "Inspector.Pattern.contourFieldDetailLabel",
                                  whole(&Config::perlinOctaves), {1, 6})
                      .identifiedAs("perlinOctaves"),
                  showsPerlin),
        shownWhen(rows::doubleSlider("Inspector.Pattern.contourFieldPerlinPersistenceLabel",
                                     real(&Config::perlinPersistence), {0.1, 0.9}, kHundredths)
                      .identifiedAs("perlinPersistence"),
                  showsPerlinFormula),
        shownWhen(rows::doubleSlider("Inspector.Pattern.contourFieldPerlinFrequencyLabel", real(&Config::waveFrequency),
                                     {0.5, 12}, kHundredths)
                      .identifiedAs("waveFrequency"),
                  showsWaves),
        shownWhen(rows::intSlider(config.source == Source::distancePoints
                                      ? "Inspector.Pattern.contourFieldPointCountLabel"
                                      : "Inspector.Pattern.contourFieldMetaballCountLabel",
                                  whole(&Config::pointCount), {2, 30})
                      .identifiedAs("pointCount"),
                  showsPoints),
        rows::intSlider("Inspector.Pattern.contourFieldLevelCountLabel", whole(&Config::levelCount), {2, 60}),
        rows::menuPicker("Inspector.Pattern.contourFieldLevelDistributionLabel", distributions,
                         FieldBinding<int>::of<Config>(&Config::levelDistribution)),
        shownWhen(rows::intSlider("Inspector.Pattern.contourFieldGridResolutionLabel", whole(&Config::gridResolution),
                                  {30, 300}),
                  showsFormula),
        shownWhen(
            rows::length("Inspector.Pattern.contourFieldMinLengthLabel", real(&Config::minPolylineLengthMM), {0, 20}),
            showsFormula),
        shownWhen(
            rows::length("Inspector.Pattern.contourFieldSimplifyLabel", real(&Config::simplifyToleranceMM), {0, 1}),
            showsFormula),
        rows::variation(whole(&Config::seed)),
    };
}

}  // namespace penloom
