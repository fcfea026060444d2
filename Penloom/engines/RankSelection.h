#pragma once

#include "platform/base/ClosedRange.h"

namespace penloom {

/// Whether an item of rank fraction `rank` (0 the smallest, 1 the largest) is in the selection `range`, ends
/// included. An item ranked exactly at the lower end of a selection that starts above 0 and spans more than one rank
/// goes with the selection below it, so that the two selections of a cut at one fraction never share an item.
[[nodiscard]] constexpr bool isRankSelected(double rank, const platform::ClosedRange<double>& range) noexcept {
    if (!(range.lower <= rank && rank <= range.upper))
        return false;
    return rank > range.lower || range.lower <= 0 || range.lower == range.upper;
}

}  // namespace penloom
