/*
 * Converts between stored millimetres and the unit that a length row shows, and sets up the row's
 * range and number format for that unit.
 */
#include "Penloom/inspector/model/LengthControl.h"

#include "platform/base/EnumNames.h"
#include "platform/base/Rounding.h"

#include <utility>

namespace penloom {
namespace {

/// Far below any length a row shows, far above the conversion's rounding error.
constexpr int kStoredDecimals = 9;

}  // namespace

NumberFormat lengthFormat(LengthUnit unit) {
    std::string suffix = " ";
    suffix += platform::caseName(unit);
    return {fractionDigits(unit), std::move(suffix)};
}

// Both ends of the range are converted, so that the row clamps in its own unit: 0 to 254 mm
// becomes 0 to 10 in.
LengthControl::LengthControl(platform::ClosedRange<double> rangeMM, LengthUnit unit)
    : unit_(unit), control_{.range = {fromMillimeters(rangeMM.lower, unit), fromMillimeters(rangeMM.upper, unit)},
                            .format = lengthFormat(unit),
                            .keepsNonZero = true} {}

double LengthControl::stored(double shownValue) const {
    return platform::roundedToDecimals(toMillimeters(shownValue, unit_), kStoredDecimals);
}

}  // namespace penloom
