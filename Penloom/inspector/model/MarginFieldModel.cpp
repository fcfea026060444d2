/*
 * Formats, parses and steps a page margin that stays in millimetres, converting where text is
 * shown or read.
 */
#include "Penloom/inspector/model/MarginFieldModel.h"

#include "Penloom/inspector/model/LengthControl.h"
#include "Penloom/inspector/model/TypedNumber.h"

#include <algorithm>
#include <cmath>

namespace penloom {

std::string MarginFieldModel::text(double millimeters) const {
    return lengthFormat(unit).text(fromMillimeters(millimeters, unit));
}

std::optional<double> MarginFieldModel::typedValue(std::string_view typed) const {
    const auto number = parseTypedNumber(typed);
    if (!number)
        return std::nullopt;
    const double millimeters = toMillimeters(*number, unit);
    return millimeters > 0 ? millimeters : 0.0;
}

double MarginFieldModel::stepMM() const {
    return unit == LengthUnit::inches ? 2.54 : 1.0;
}

double MarginFieldModel::stepped(double millimeters, int clicks) const {
    // The limit applies to the result, not to the step: a typed margin of 150 mm drops to 100 mm
    // on the first click, up or down.
    return std::clamp(millimeters + clicks * stepMM(), 0.0, kStepperLimitMM);
}

}  // namespace penloom
