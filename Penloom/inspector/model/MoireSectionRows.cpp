#include "Penloom/inspector/model/MoireSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/multiline/MoireConfig.h"

namespace penloom {
namespace {

using Config = MoireConfig;
const NumberFormat kTenths{1};
const NumberFormat kHundredthsOfDegrees{2, "°"};

[[nodiscard]] FieldBinding<double> real(double MoireParameters::*field) {
    return FieldBinding<double>::of<Config>(field);
}

}  // namespace

ParameterDescriptors MoireSectionRows::rows(const PatternConfig&) {
    return {
        rows::menuPicker("Inspector.Pattern.spiralTypeLabel", optionLabels<MoirePatternType>(),
                         FieldBinding<int>::of<Config>(&Config::patternType)),
        rows::intSlider("Inspector.Pattern.linesLabel", FieldBinding<std::int64_t>::of<Config>(&Config::lineCount),
                        {2, 1000}),
        rows::doubleSlider("Inspector.Pattern.moireSpacingLabel", real(&Config::spacing), {1, 50}, kTenths),
        rows::doubleSlider("Inspector.Pattern.moireRotationLabel", real(&Config::rotation), {0, 180},
                           kHundredthsOfDegrees),
        rows::doubleSlider("Inspector.Pattern.moireOffsetLabel", real(&Config::offset), {0, 100}, kTenths),
    };
}

}  // namespace penloom
