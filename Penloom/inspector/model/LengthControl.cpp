#include "Penloom/inspector/model/LengthControl.h"

#include "platform/base/EnumNames.h"

namespace penloom {

NumberFormat lengthFormat(LengthUnit unit) {
    return {fractionDigits(unit), " " + std::string(platform::caseName(unit))};
}

LengthControl::LengthControl(platform::ClosedRange<double> rangeMM, LengthUnit unit)
    : unit_(unit), control_{.range = {fromMillimeters(rangeMM.lower, unit), fromMillimeters(rangeMM.upper, unit)},
                            .format = lengthFormat(unit),
                            .keepsNonZero = true} {}

}  // namespace penloom
