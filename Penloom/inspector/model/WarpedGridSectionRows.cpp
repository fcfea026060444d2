#include "Penloom/inspector/model/WarpedGridSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/FalloffRows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/grids/WarpedGridConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

#include <algorithm>

namespace penloom {
namespace {

using Config = WarpedGridConfig;
using enum WarpedGridType;
const NumberFormat kHundredths{2};

constexpr auto real = [](auto field) { return SectionFields<Config>::real(field); };
constexpr auto whole = [](auto field) { return SectionFields<Config>::whole(field); };

constexpr auto shownWhen = &SectionFields<Config>::shownWhen;

/// The noise picker selects by position among the styles that the record's grid type offers; a stored style that
/// the type does not offer selects nothing.
[[nodiscard]] FieldBinding<int> noiseStylePosition() {
    return FieldBinding<int>(
        [](const Config& config) {
            const std::vector<NoiseStyle> options = WarpedGridSectionRows::noiseStyleOptions(config.type);
            const auto found = std::ranges::find(options, config.noiseStyle);
            return found == options.end() ? -1 : static_cast<int>(found - options.begin());
        },
        [](Config& config, int position) {
            const std::vector<NoiseStyle> options = WarpedGridSectionRows::noiseStyleOptions(config.type);
            if (position >= 0 && position < static_cast<int>(options.size()))
                config.noiseStyle = options[static_cast<std::size_t>(position)];
        });
}

}  // namespace

std::vector<NoiseStyle> WarpedGridSectionRows::noiseStyleOptions(WarpedGridType type) {
    if (type == contour)
        return {NoiseStyle::perlin, NoiseStyle::ridged, NoiseStyle::billow};
    const auto all = platform::allCases<NoiseStyle>();
    return {all.begin(), all.end()};
}

WarpedGridConfig WarpedGridSectionRows::withType(const WarpedGridConfig& config, WarpedGridType type) {
    WarpedGridConfig result = config;
    const std::vector<NoiseStyle> offered = noiseStyleOptions(type);
    if (std::ranges::find(offered, result.noiseStyle) == offered.end())
        result.noiseStyle = NoiseStyle::perlin;
    result.type = type;
    return result;
}

ParameterDescriptors WarpedGridSectionRows::rows(const PatternConfig& shown) {
    const auto& drawn = dynamic_cast<const Config&>(shown);
    std::vector<std::string> noiseLabels;
    for (const NoiseStyle style : noiseStyleOptions(drawn.type))
        noiseLabels.push_back(displayName(style));
    return rows::joined({
        {rows::menuPicker("Inspector.Pattern.warpedGridTypeLabel", optionLabels<WarpedGridType>(),
                          FieldBinding<int>([](const Config& config) { return static_cast<int>(config.type); },
                                            [](Config& config, int index) {
                                                config = withType(config, static_cast<WarpedGridType>(index));
                                            })),
         rows::menuPicker("Inspector.Pattern.warpedGridNoiseStyleLabel", std::move(noiseLabels), noiseStylePosition()),
         shownWhen(rows::intSlider("Inspector.Pattern.warpedGridRingsLabel", whole(&Config::rings), {3, 40}),
                   [](const Config& config) { return config.type == polar; }),
         shownWhen(rows::intSlider("Inspector.Pattern.warpedGridSpokesLabel", whole(&Config::spokes), {4, 96}),
                   [](const Config& config) { return config.type == polar; }),
         shownWhen(rows::intSlider("Inspector.Pattern.warpedGridCellCountLabel", whole(&Config::cellCount), {2, 200}),
                   [](const Config& config) { return config.type != polar; }),
         shownWhen(rows::menuPicker("Inspector.Pattern.warpedGridWeaveKindLabel", optionLabels<WarpedGridWeaveKind>(),
                                    FieldBinding<int>::of<Config>(&Config::weaveKind)),
                   [](const Config& config) { return config.type == square; }),
         shownWhen(rows::doubleSlider("Inspector.Pattern.warpedGridGapRatioLabel", real(&Config::gapRatio), {0.05, 0.3},
                                      kHundredths),
                   [](const Config& config) {
                       return config.type == square && config.weaveKind != WarpedGridWeaveKind::solid;
                   }),
         shownWhen(rows::intSlider("Inspector.Pattern.warpedGridIterationsLabel", whole(&Config::iterations), {1, 6}),
                   [](const Config& config) { return config.type == contour; }),
         rows::divider("noiseDivider"),
         rows::doubleSlider("Inspector.Pattern.warpedGridNoiseScaleLabel", real(&Config::noiseScale), {0.5, 10},
                            kHundredths),
         rows::doubleSlider("Inspector.Pattern.warpedGridAmplitudeLabel", real(&Config::amplitude), {0, 1},
                            kHundredths),
         shownWhen(rows::intSlider("Inspector.Pattern.warpedGridOctavesLabel", whole(&Config::octaves), {1, 6}),
                   [](const Config& config) { return config.noiseStyle != NoiseStyle::worley; }),
         rows::toggle("Inspector.Pattern.clipToBoundsLabel", FieldBinding<bool>::of<Config>(&Config::clipToBounds)),
         rows::toggle("Inspector.Pattern.warpedGridSmoothLinesLabel",
                      FieldBinding<bool>::of<Config>(&Config::smoothLines)),
         rows::divider("falloffDivider")},
        falloffRows<Config>(),
        {rows::divider("variationDivider"), rows::variation(whole(&Config::seed))},
    });
}

}  // namespace penloom
