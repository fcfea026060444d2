/*
 * Limits each of two paired values by the other, once for what a row shows and once for what it
 * writes.
 */
#include "Penloom/inspector/model/MinMaxModel.h"

#include <algorithm>

namespace penloom {

platform::ClosedRange<double> MinMaxModel::minRange(double maxValue) const {
    return {bounds.lower, std::max(bounds.lower, bounds.clamp(maxValue))};
}

platform::ClosedRange<double> MinMaxModel::maxRange(double minValue) const {
    // Within 0 to 10, a stored minimum of 4 gives 4 to 10, and one of 12 gives 10 to 10.
    return {std::min(bounds.clamp(minValue), bounds.upper), bounds.upper};
}

double MinMaxModel::shownMin(double minValue, double maxValue) const {
    return minRange(maxValue).clamp(minValue);
}

double MinMaxModel::shownMax(double minValue, double maxValue) const {
    return maxRange(minValue).clamp(maxValue);
}

double MinMaxModel::writtenMin(double v, double maxValue) const {
    return std::min(maxValue, std::max(v, bounds.lower));
}

double MinMaxModel::writtenMax(double v, double minValue) const {
    return std::min(bounds.upper, std::max(v, minValue));
}

}  // namespace penloom
