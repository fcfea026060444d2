/*
 * Builds a fixed list of rows for the doodles, with no visibility conditions and no use of the
 * configuration passed in. Each row carries the binding to its `DoodlesConfig` field, its range
 * and its number format.
 */
#include "Penloom/inspector/model/DoodlesSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {
namespace {

// No decimals and a degree sign, so an angle of 12.3 reads as 12°.
const NumberFormat kWholeDegrees{0, "°"};

}  // namespace

ParameterDescriptors DoodlesSectionRows::rows(const PatternConfig&) {
    constexpr auto real = [](auto field) { return SectionFields<DoodlesConfig>::real(field); };
    constexpr auto whole = [](auto field) { return SectionFields<DoodlesConfig>::whole(field); };

    // The density starts at 0.1 and the gap stops at 0.9, so neither slider reaches the end where
    // the density would be zero or the gap a full 1.
    return {
        rows::intSlider("Inspector.Pattern.doodleColumnsLabel", whole(&DoodlesConfig::columns), {1, 60}),
        rows::intSlider("Inspector.Pattern.doodleRowsLabel", whole(&DoodlesConfig::rows), {1, 60}),
        rows::doubleSlider("Inspector.Pattern.doodleDensityLabel", real(&DoodlesConfig::density), {0.1, 1},
                           NumberFormat{2}),
        rows::doubleSlider("Inspector.Pattern.doodleGapLabel", real(&DoodlesConfig::gap), {0, 0.9}, NumberFormat{2}),
        // A real field, edited in whole degrees.
        rows::doubleSlider("Inspector.Pattern.doodleAngleLabel", real(&DoodlesConfig::angle), {0, 45}, kWholeDegrees),
        rows::divider("sizeDivider"),
        rows::doubleSlider("Inspector.Pattern.doodleSizeVariationLabel", real(&DoodlesConfig::sizeVariation), {0, 1},
                           NumberFormat{2}),
        rows::variation(whole(&DoodlesConfig::seed)),
    };
}

}  // namespace penloom
