/*
 * Builds the rows that edit a `WarpedGridConfig` and keeps its noise style among those its grid
 * type offers. `noiseStyleOptions` is the single source of that offer: the picker's labels, its
 * binding and the change of type all ask it. The noise labels are fixed from the configuration
 * shown, while the binding looks at the record's current type, so the rows must be built again
 * once the type changes. Rows that belong to certain types are still built each time and carry a
 * condition on the record.
 */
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

using enum WarpedGridType;

/// The noise picker selects by position among the styles that the record's grid type offers; a stored style that
/// the type does not offer selects nothing.
[[nodiscard]] FieldBinding<int> noiseStylePosition() {
    // A position is not the enum's value, since the offer may be a subset in its own order. For a
    // contour grid, 0 is perlin, 1 ridged and 2 billow.
    return FieldBinding<int>(
        [](const WarpedGridConfig& config) {
            const std::vector<NoiseStyle> options = WarpedGridSectionRows::noiseStyleOptions(config.type);
            const auto found = std::ranges::find(options, config.noiseStyle);
            return found == options.end() ? -1 : static_cast<int>(found - options.begin());
        },
        [](WarpedGridConfig& config, int position) {
            const std::vector<NoiseStyle> options = WarpedGridSectionRows::noiseStyleOptions(config.type);
            // A position outside the offer changes nothing. That covers the getter's -1 as well as
            // a position from a longer list: 3 is ignored on a contour grid.
            if (position >= 0 && position < static_cast<int>(options.size()))
                config.noiseStyle = options[static_cast<std::size_t>(position)];
        });
}

}  // namespace

// The order returned here is the order of the menu, and positions are read back against it, so
// labels and binding must both use this function.
std::vector<NoiseStyle> WarpedGridSectionRows::noiseStyleOptions(WarpedGridType type) {
    if (type == contour)
        return {NoiseStyle::perlin, NoiseStyle::ridged, NoiseStyle::billow};
    const auto all = platform::allCases<NoiseStyle>();
    return {all.begin(), all.end()};
}

// Replaces the noise style only when the new type does not offer it. A worley square grid turned
// into a contour grid becomes perlin and stays perlin when turned back, while a ridged one keeps
// its style throughout.
WarpedGridConfig WarpedGridSectionRows::withType(const WarpedGridConfig& config, WarpedGridType type) {
    WarpedGridConfig result = config;
    const std::vector<NoiseStyle> offered = noiseStyleOptions(type);
    // Perlin must remain in the offer of each type, or this fallback would itself select nothing
    // in the picker.
    if (std::ranges::find(offered, result.noiseStyle) == offered.end())
        result.noiseStyle = NoiseStyle::perlin;
    result.type = type;
    return result;
}

ParameterDescriptors WarpedGridSectionRows::rows(const PatternConfig& shown) {
    constexpr auto real = [](auto field) { return SectionFields<WarpedGridConfig>::real(field); };
    constexpr auto whole = [](auto field) { return SectionFields<WarpedGridConfig>::whole(field); };
    constexpr auto shownWhen = &SectionFields<WarpedGridConfig>::shownWhen;

    // Only the type is read from the shown configuration, to choose the noise labels. The
    // reference cast throws `std::bad_cast` for another kind of pattern.
    const auto& drawn = dynamic_cast<const WarpedGridConfig&>(shown);
    std::vector<std::string> noiseLabels;
    for (const NoiseStyle style : noiseStyleOptions(drawn.type))
        noiseLabels.push_back(displayName(style));
    // Joins three runs into one list: the grid and noise rows, the falloff rows shared through a
    // template, and the variation row. The dividers stand at the ends of the runs and carry no
    // condition, so they stay whichever rows are hidden.
    return rows::joined({
        {rows::menuPicker(
             "Inspector.Pattern.warpedGridTypeLabel", optionLabels<WarpedGridType>(),
             FieldBinding<int>([](const WarpedGridConfig& config) { return static_cast<int>(config.type); },
                               [](WarpedGridConfig& config, int index) {
                                   // Goes through `withType` rather than setting the field, so
                                   // that type and noise style change in the same write. The index
                                   // is cast to the case, so the type labels must follow the
                                   // enum's values.
                                   config = withType(config, static_cast<WarpedGridType>(index));
                               })),
         rows::menuPicker("Inspector.Pattern.warpedGridNoiseStyleLabel", std::move(noiseLabels), noiseStylePosition()),
         shownWhen(rows::intSlider("Inspector.Pattern.warpedGridRingsLabel", whole(&WarpedGridConfig::rings), {3, 40}),
                   [](const WarpedGridConfig& config) { return config.type == polar; }),
         shownWhen(
             rows::intSlider("Inspector.Pattern.warpedGridSpokesLabel", whole(&WarpedGridConfig::spokes), {4, 96}),
             [](const WarpedGridConfig& config) { return config.type == polar; }),
         shownWhen(rows::intSlider("Inspector.Pattern.warpedGridCellCountLabel", whole(&WarpedGridConfig::cellCount),
                                   {2, 200}),
                   [](const WarpedGridConfig& config) { return config.type != polar; }),
         shownWhen(rows::menuPicker("Inspector.Pattern.warpedGridWeaveKindLabel", optionLabels<WarpedGridWeaveKind>(),
                                    FieldBinding<int>::of<WarpedGridConfig>(&WarpedGridConfig::weaveKind)),
                   [](const WarpedGridConfig& config) { return config.type == square; }),
         shownWhen(rows::doubleSlider("Inspector.Pattern.warpedGridGapRatioLabel", real(&WarpedGridConfig::gapRatio),
                                      {0.05, 0.3}, NumberFormat{2}),
                   [](const WarpedGridConfig& config) {
                       // Both tests are needed: the weave kind keeps its value while its own row
                       // is hidden, so a polar grid may still hold a kind other than solid and
                       // would otherwise show the gap.
                       return config.type == square && config.weaveKind != WarpedGridWeaveKind::solid;
                   }),
         shownWhen(rows::intSlider("Inspector.Pattern.warpedGridIterationsLabel", whole(&WarpedGridConfig::iterations),
                                   {1, 6}),
                   [](const WarpedGridConfig& config) { return config.type == contour; }),
         rows::divider("noiseDivider"),
         rows::doubleSlider("Inspector.Pattern.warpedGridNoiseScaleLabel", real(&WarpedGridConfig::noiseScale),
                            {0.5, 10}, NumberFormat{2}),
         rows::doubleSlider("Inspector.Pattern.warpedGridAmplitudeLabel", real(&WarpedGridConfig::amplitude), {0, 1},
                            NumberFormat{2}),
         shownWhen(
             rows::intSlider("Inspector.Pattern.warpedGridOctavesLabel", whole(&WarpedGridConfig::octaves), {1, 6}),
             [](const WarpedGridConfig& config) { return config.noiseStyle != NoiseStyle::worley; }),
         rows::toggle("Inspector.Pattern.clipToBoundsLabel",
                      FieldBinding<bool>::of<WarpedGridConfig>(&WarpedGridConfig::clipToBounds)),
         rows::toggle("Inspector.Pattern.warpedGridSmoothLinesLabel",
                      FieldBinding<bool>::of<WarpedGridConfig>(&WarpedGridConfig::smoothLines)),
         rows::divider("falloffDivider")},
        falloffRows<WarpedGridConfig>(),
        {rows::divider("variationDivider"), rows::variation(whole(&WarpedGridConfig::seed))},
    });
}

}  // namespace penloom
