#pragma once

#include "platform/base/ClosedRange.h"

#include <algorithm>
#include <span>

namespace penloom {

/// The range of `values`; 0 to 0 when there are none. A NaN after the first value is passed over.
[[nodiscard]] constexpr platform::ClosedRange<double> valueRange(std::span<const double> values) noexcept {
    if (values.empty())
        return {};
    platform::ClosedRange<double> range{values.front(), values.front()};
    for (const double value : values)
        range = {std::min(range.lower, value), std::max(range.upper, value)};
    return range;
}

}  // namespace penloom
