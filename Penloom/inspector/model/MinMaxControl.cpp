/*
 * Keeps a minimum and a maximum apart by ending each row's range at the other's stored value,
 * clamped into the bounds.
 */
#include "Penloom/inspector/model/MinMaxControl.h"

#include <algorithm>

namespace penloom {

platform::ClosedRange<double> MinMaxControl::minRange(double maxValue) const {
    // Within 0 to 10, a stored maximum of 15 gives 0 to 10, and one of -3 gives 0 to 0.
    return {bounds.lower, std::max(bounds.lower, bounds.clamp(maxValue))};
}

platform::ClosedRange<double> MinMaxControl::maxRange(double minValue) const {
    return {std::min(bounds.clamp(minValue), bounds.upper), bounds.upper};
}

double MinMaxControl::shownMin(double minValue, double maxValue) const {
    return minRange(maxValue).clamp(minValue);
}

double MinMaxControl::shownMax(double minValue, double maxValue) const {
    return maxRange(minValue).clamp(maxValue);
}

double MinMaxControl::writtenMin(double v, double maxValue) const {
    return std::min(maxValue, std::max(v, bounds.lower));
}

double MinMaxControl::writtenMax(double v, double minValue) const {
    return std::min(bounds.upper, std::max(v, minValue));
}

}  // namespace penloom
