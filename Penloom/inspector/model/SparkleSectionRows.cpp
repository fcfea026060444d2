#include "Penloom/inspector/model/SparkleSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/points/SparkleConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {
namespace {

using Config = SparkleConfig;
const NumberFormat kHundredths{2};

constexpr auto real = [](auto field) { return SectionFields<Config>::real(field); };
constexpr auto whole = [](auto field) { return SectionFields<Config>::whole(field); };

}  // namespace

ParameterDescriptors SparkleSectionRows::rows(const PatternConfig&) {
    return {
        rows::intSlider("Inspector.Pattern.sparkleColumnsLabel", whole(&Config::columns), {1, 60}),
        rows::intSlider("Inspector.Pattern.sparkleRowsLabel", whole(&Config::rows), {1, 60}),
        rows::doubleSlider("Inspector.Pattern.sparkleDensityLabel", real(&Config::density), {0.1, 1}, kHundredths),
        rows::doubleSlider("Inspector.Pattern.sparkleGapLabel", real(&Config::gap), {0, 1}, kHundredths),
        rows::divider(),
        rows::intMinMax("Inspector.Pattern.sparklePointsMinLabel", "Inspector.Pattern.sparklePointsMaxLabel",
                        whole(&Config::pointsMin), whole(&Config::pointsMax), {3, 8}),
        rows::doubleSlider("Inspector.Pattern.sparkleSharpnessLabel", real(&Config::sharpness), {0, 1}, kHundredths),
        rows::intSlider("Inspector.Pattern.concentricRingsLabel", whole(&Config::rings), {0, 8}),
        rows::doubleSlider("Inspector.Pattern.sparkleSizeVariationLabel", real(&Config::sizeVariation), {0, 1},
                           kHundredths),
        rows::variation(whole(&Config::seed)),
    };
}

}  // namespace penloom
