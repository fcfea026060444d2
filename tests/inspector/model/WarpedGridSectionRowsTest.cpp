/*
 * Verifies which rows the warped grid section shows for a given grid type, weave, noise style and
 * falloff, and how a change of type treats the noise style. The helpers build a config and reduce
 * the section to the ids of its visible rows. The first test then asks about single rows, while
 * the falloff test compares an ordered slice of the list. The last one leaves the rows aside and
 * checks the noise options and withType directly.
 */
#include "Penloom/inspector/model/WarpedGridSectionRows.h"

#include "Penloom/patterns/grids/WarpedGridConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace penloom {
namespace {

using enum WarpedGridType;

// The config is used twice: to build the row list and to ask each row whether it is visible. The
// ids keep the order of the section, which the falloff test relies on.
std::vector<std::string> warpedGridShownRows(const WarpedGridConfig& config) {
    std::vector<std::string> ids;
    for (const ParameterDescriptor& row : WarpedGridSectionRows::rows(config))
        if (row.isVisible(config))
            ids.push_back(row.id);
    return ids;
}

// Takes the short key and adds the common prefix, so "warpedGridRingsLabel" is looked up as
// "Inspector.Pattern.warpedGridRingsLabel". A misspelt key simply counts as not shown, so a hidden
// list would accept it without complaint.
bool shows(const WarpedGridConfig& config, std::string_view labelKey) {
    const std::vector<std::string> ids = warpedGridShownRows(config);
    return std::ranges::find(ids, "Inspector.Pattern." + std::string(labelKey)) != ids.end();
}

// Sets the four fields that the cases vary and leaves the rest at their defaults.
WarpedGridConfig configWith(WarpedGridType type, WarpedGridWeaveKind weave, NoiseStyle noise, FalloffType falloff) {
    WarpedGridConfig config;
    config.type = type;
    config.weaveKind = weave;
    config.noiseStyle = noise;
    config.falloff = falloff;
    return config;
}

// Each case lists just the rows it is about; a row in neither list is not checked. The gap ratio
// needs a square grid with a weave other than solid: plain shows it, solid hides it. Polar and
// contour are given twill and basket on purpose, to show that a stored weave brings up no weave
// rows there.
TEST(WarpedGridSectionRowsTest, TheGridTypeDecidesItsRows) {
    const struct {
        const char* name;
        WarpedGridConfig config;
        std::vector<std::string_view> shown;
        std::vector<std::string_view> hidden;
    } cases[] = {
        {"solid square",
         configWith(square, WarpedGridWeaveKind::solid, NoiseStyle::perlin, FalloffType::uniform),
         {"warpedGridCellCountLabel", "warpedGridWeaveKindLabel"},
         {"warpedGridGapRatioLabel", "warpedGridRingsLabel", "warpedGridSpokesLabel", "warpedGridIterationsLabel"}},
        {"woven square",
         configWith(square, WarpedGridWeaveKind::plain, NoiseStyle::perlin, FalloffType::uniform),
         {"warpedGridCellCountLabel", "warpedGridWeaveKindLabel", "warpedGridGapRatioLabel"},
         {"warpedGridRingsLabel", "warpedGridIterationsLabel"}},
        {"polar",
         configWith(polar, WarpedGridWeaveKind::twill, NoiseStyle::perlin, FalloffType::uniform),
         {"warpedGridRingsLabel", "warpedGridSpokesLabel"},
         {"warpedGridCellCountLabel", "warpedGridWeaveKindLabel", "warpedGridGapRatioLabel",
          "warpedGridIterationsLabel"}},
        {"contour",
         configWith(contour, WarpedGridWeaveKind::basket, NoiseStyle::perlin, FalloffType::uniform),
         {"warpedGridCellCountLabel", "warpedGridIterationsLabel"},
         {"warpedGridWeaveKindLabel", "warpedGridGapRatioLabel", "warpedGridRingsLabel"}},
        {"worley",
         configWith(polar, WarpedGridWeaveKind::solid, NoiseStyle::worley, FalloffType::uniform),
         {},
         {"warpedGridOctavesLabel"}},
        {"ridged",
         configWith(contour, WarpedGridWeaveKind::solid, NoiseStyle::ridged, FalloffType::uniform),
         {"warpedGridOctavesLabel"},
         {}},
    };
    for (const auto& entry : cases) {
        // Names the case in a failure, since the same label key appears in several of them.
        SCOPED_TRACE(entry.name);
        for (const std::string_view key : entry.shown)
            EXPECT_TRUE(shows(entry.config, key)) << key;
        for (const std::string_view key : entry.hidden)
            EXPECT_FALSE(shows(entry.config, key)) << key;
    }
}

TEST(WarpedGridSectionRowsTest, EachFalloffShowsItsOwnPairs) {
    const std::vector<std::string> uniform =
        warpedGridShownRows(configWith(square, WarpedGridWeaveKind::solid, NoiseStyle::perlin, FalloffType::uniform));
    // Cuts out the rows between the falloff picker and the last two rows, so a list ending in
    // picker, four falloff rows and two more yields the four. This relies on the picker being
    // visible and on exactly two rows closing the section. With uniform falloff nothing lies
    // between, and the slice is empty.
    const auto afterFalloff = [&](FalloffType falloff) {
        std::vector<std::string> ids =
            warpedGridShownRows(configWith(square, WarpedGridWeaveKind::solid, NoiseStyle::perlin, falloff));
        const auto picker = std::ranges::find(ids, "Inspector.Pattern.warpedGridFalloffTypeLabel");
        return std::vector<std::string>(picker + 1, ids.end() - 2);
    };
    EXPECT_EQ(afterFalloff(FalloffType::uniform), std::vector<std::string>{});
    EXPECT_EQ(afterFalloff(FalloffType::radial),
              (std::vector<std::string>{
                  "Inspector.Pattern.warpedGridFalloffCenterXLabel", "Inspector.Pattern.warpedGridFalloffCenterYLabel",
                  "Inspector.Pattern.warpedGridFalloffInnerLabel", "Inspector.Pattern.warpedGridFalloffOuterLabel"}));
    EXPECT_EQ(afterFalloff(FalloffType::linear),
              (std::vector<std::string>{
                  "Inspector.Pattern.warpedGridFalloffCenterXLabel", "Inspector.Pattern.warpedGridFalloffCenterYLabel",
                  "Inspector.Pattern.warpedGridFalloffAngleLabel", "Inspector.Pattern.warpedGridFalloffBandLabel"}));
    // Fixes both ends of the section: the type picker leads and the variation row closes it, which
    // makes it one of the two rows that the slice drops.
    EXPECT_EQ(uniform.back(), "Inspector.Pattern.truchetVariationLabel");
    EXPECT_EQ(uniform.front(), "Inspector.Pattern.warpedGridTypeLabel");
}

TEST(WarpedGridSectionRowsTest, ContourOffersNoWorleyAndAChangeToItReplacesWorleyOnly) {
    EXPECT_EQ(WarpedGridSectionRows::noiseStyleOptions(contour),
              (std::vector{NoiseStyle::perlin, NoiseStyle::ridged, NoiseStyle::billow}));
    // Square and polar keep all four styles, so worley is lost for contour alone.
    for (const WarpedGridType type : {square, polar})
        EXPECT_EQ(WarpedGridSectionRows::noiseStyleOptions(type).size(), 4u);

    // The first case is the one replacement: worley is not offered for contour and falls back to
    // perlin. Ridged is offered there and stays, and worley survives a change to square or polar.
    const struct {
        WarpedGridType to;
        NoiseStyle from;
        NoiseStyle result;
    } cases[] = {
        {contour, NoiseStyle::worley, NoiseStyle::perlin},
        {contour, NoiseStyle::ridged, NoiseStyle::ridged},
        {square, NoiseStyle::worley, NoiseStyle::worley},
        {polar, NoiseStyle::worley, NoiseStyle::worley},
    };
    for (const auto& entry : cases) {
        WarpedGridConfig config;
        config.noiseStyle = entry.from;
        // An unrelated field with a recognisable value, to show that withType carries the rest of
        // the config over.
        config.cellCount = 77;
        const WarpedGridConfig changed = WarpedGridSectionRows::withType(config, entry.to);
        EXPECT_EQ(changed.type, entry.to);
        EXPECT_EQ(changed.noiseStyle, entry.result);
        EXPECT_EQ(changed.cellCount, 77);
    }
}

}  // namespace
}  // namespace penloom
