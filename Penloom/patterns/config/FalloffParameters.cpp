/*
 * Ties each stored falloff key to its field in one table, built on the first call and shared by
 * all callers.
 */
#include "Penloom/patterns/config/FalloffParameters.h"

#include "Penloom/patterns/catalog/OptionNames.h"

namespace penloom {

const ParameterTable<FalloffSettings>& falloffParameters() {
    using Settings = FalloffSettings;
    // Steps finer than 0.01 do not survive saving in the entries that take this; `falloff` itself
    // passes no decimals.
    constexpr Decimals kHundredths{2};
    static const ParameterTable<Settings> table{
        parameter("falloff", &Settings::falloff),
        parameter("falloffCenterX", &Settings::falloffCenterX, kHundredths),
        parameter("falloffCenterY", &Settings::falloffCenterY, kHundredths),
        parameter("falloffInnerRadius", &Settings::falloffInnerRadius, kHundredths),
        parameter("falloffOuterRadius", &Settings::falloffOuterRadius, kHundredths),
        parameter("falloffAngle", &Settings::falloffAngle, kHundredths),
        parameter("falloffBand", &Settings::falloffBand, kHundredths),
    };
    return table;
}

}  // namespace penloom
