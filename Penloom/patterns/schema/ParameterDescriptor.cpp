/*
 * Writes slider positions as whole numbers and attaches visibility conditions to rows.
 */
#include "Penloom/patterns/schema/ParameterDescriptor.h"

#include "platform/base/Conversion.h"

namespace penloom {

void ParameterDescriptor::IntSlider::setNearest(PatternConfig& config, double position) const {
    // Rounds before converting: within 2 … 30, 7.5 gives 8 and 31.2 gives 30.
    field.set(config, range.clamp(platform::saturatingCast<int>(std::round(position))));
}

ParameterDescriptor ParameterDescriptor::visibleWhen(ConfigFunction<bool> condition) && {
    visibility = std::move(condition);
    return std::move(*this);
}

}  // namespace penloom
