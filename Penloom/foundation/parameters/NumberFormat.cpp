/*
 * Formats a number through `NumberFormatter` and appends the unit, with no space added.
 */
#include "Penloom/foundation/parameters/NumberFormat.h"

#include "Penloom/foundation/NumberFormatter.h"

namespace penloom {

std::string NumberFormat::text(double value) const {
    return NumberFormatter::decimal(fractionDigits).string(value) + unit;
}

}  // namespace penloom
