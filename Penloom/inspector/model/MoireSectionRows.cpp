/*
 * Lists the rows of the moiré section, each bound to a field of the configuration. The argument is
 * not read, so the rows do not depend on the current values.
 */
#include "Penloom/inspector/model/MoireSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/multiline/MoireConfig.h"

namespace penloom {
namespace {

// The sign follows the number without a space, so 12.5 reads "12.50°".
const NumberFormat kHundredthsOfDegrees{2, "°"};

}  // namespace

ParameterDescriptors MoireSectionRows::rows(const PatternConfig&) {
    constexpr auto real = [](auto field) { return SectionFields<MoireConfig>::real(field); };

    // The type is bound as a number, its place in the menu, so the labels must stay in the order
    // of the enumerators.
    return {
        rows::menuPicker("Inspector.Pattern.spiralTypeLabel", optionLabels<MoirePatternType>(),
                         FieldBinding<int>::of<MoireConfig>(&MoireConfig::patternType)),
        rows::intSlider("Inspector.Pattern.linesLabel",
                        FieldBinding<std::int64_t>::of<MoireConfig>(&MoireConfig::lineCount), {2, 1000}),
        rows::doubleSlider("Inspector.Pattern.moireSpacingLabel", real(&MoireConfig::spacing), {1, 50},
                           NumberFormat{1}),
        rows::doubleSlider("Inspector.Pattern.moireRotationLabel", real(&MoireConfig::rotation), {0, 180},
                           kHundredthsOfDegrees),
        rows::doubleSlider("Inspector.Pattern.moireOffsetLabel", real(&MoireConfig::offset), {0, 100}, NumberFormat{1}),
    };
}

}  // namespace penloom
