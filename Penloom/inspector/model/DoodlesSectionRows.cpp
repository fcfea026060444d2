#include "Penloom/inspector/model/DoodlesSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {
namespace {

using Config = DoodlesConfig;
const NumberFormat kHundredths{2};
const NumberFormat kWholeDegrees{0, "°"};

constexpr auto real = [](auto field) { return SectionFields<Config>::real(field); };
constexpr auto whole = [](auto field) { return SectionFields<Config>::whole(field); };

}  // namespace

ParameterDescriptors DoodlesSectionRows::rows(const PatternConfig&) {
    return {
        rows::intSlider("Inspector.Pattern.doodleColumnsLabel", whole(&Config::columns), {1, 60}),
        rows::intSlider("Inspector.Pattern.doodleRowsLabel", whole(&Config::rows), {1, 60}),
        rows::doubleSlider("Inspector.Pattern.doodleDensityLabel", real(&Config::density), {0.1, 1}, kHundredths),
        rows::doubleSlider("Inspector.Pattern.doodleGapLabel", real(&Config::gap), {0, 0.9}, kHundredths),
        // A real field, edited in whole degrees.
        rows::doubleSlider("Inspector.Pattern.doodleAngleLabel", real(&Config::angle), {0, 45}, kWholeDegrees),
        rows::divider("sizeDivider"),
        rows::doubleSlider("Inspector.Pattern.doodleSizeVariationLabel", real(&Config::sizeVariation), {0, 1},
                           kHundredths),
        rows::variation(whole(&Config::seed)),
    };
}

}  // namespace penloom
