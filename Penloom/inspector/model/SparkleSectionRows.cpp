/*
 * Builds the sparkle section as a fixed list of rows, each tying a label key to fields of
 * `SparkleConfig` by member pointer, together with the range its control offers. `SectionFields`
 * turns each pointer into the accessor that a row takes, so the list itself holds no values of a
 * pattern.
 */
#include "Penloom/inspector/model/SparkleSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/points/SparkleConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {

// The configuration goes unnamed because no row depends on it: each call returns the same list.
ParameterDescriptors SparkleSectionRows::rows(const PatternConfig&) {
    // Real and whole fields go through separate adapters, matching the double and int rows below.
    constexpr auto real = [](auto field) { return SectionFields<SparkleConfig>::real(field); };
    constexpr auto whole = [](auto field) { return SectionFields<SparkleConfig>::whole(field); };

    // The braces give each control's limits; the two point counts share one pair, 3 to 8.
    return {
        rows::intSlider("Inspector.Pattern.sparkleColumnsLabel", whole(&SparkleConfig::columns), {1, 60}),
        rows::intSlider("Inspector.Pattern.sparkleRowsLabel", whole(&SparkleConfig::rows), {1, 60}),
        rows::doubleSlider("Inspector.Pattern.sparkleDensityLabel", real(&SparkleConfig::density), {0.1, 1},
                           NumberFormat{2}),
        rows::doubleSlider("Inspector.Pattern.sparkleGapLabel", real(&SparkleConfig::gap), {0, 1}, NumberFormat{2}),
        rows::divider(),
        rows::intMinMax("Inspector.Pattern.sparklePointsMinLabel", "Inspector.Pattern.sparklePointsMaxLabel",
                        whole(&SparkleConfig::pointsMin), whole(&SparkleConfig::pointsMax), {3, 8}),
        rows::doubleSlider("Inspector.Pattern.sparkleSharpnessLabel", real(&SparkleConfig::sharpness), {0, 1},
                           NumberFormat{2}),
        rows::intSlider("Inspector.Pattern.concentricRingsLabel", whole(&SparkleConfig::rings), {0, 8}),
        rows::doubleSlider("Inspector.Pattern.sparkleSizeVariationLabel", real(&SparkleConfig::sizeVariation), {0, 1},
                           NumberFormat{2}),
        rows::variation(whole(&SparkleConfig::seed)),
    };
}

}  // namespace penloom
