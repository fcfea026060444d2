/*
 * Stores slider positions as whole numbers and amends temporary rows by moving them through
 * chained calls.
 */
#include "Penloom/foundation/parameters/ParameterDescriptor.h"

#include "platform/base/Conversion.h"

#include <cmath>

namespace penloom {

void ParameterDescriptor::IntSlider::setNearest(RecordRef record, double position) const {
    // Clamps after rounding: in a range of 1 to 10, 10.6 becomes 11, then 10.
    field.set(record, range.clamp(platform::saturatingCast<int>(std::round(position))));
}

ParameterDescriptor ParameterDescriptor::visibleWhen(RecordFunction<bool> condition) && {
    visibility = std::move(condition);
    return std::move(*this);
}

ParameterDescriptor ParameterDescriptor::identifiedAs(std::string rowId) && {
    id = std::move(rowId);
    return std::move(*this);
}

}  // namespace penloom
