#pragma once

#include <algorithm>
#include <span>

namespace penloom {

/// The smallest and the largest of some values.
struct ValueRange {
    double minimum = 0;
    double maximum = 0;

    bool operator==(const ValueRange&) const = default;
};

/// The range of `values`; 0 to 0 when there are none. A NaN after the first value is passed over.
[[nodiscard]] constexpr ValueRange valueRange(std::span<const double> values) noexcept {
    if (values.empty())
        return {};
    ValueRange range{values.front(), values.front()};
    for (const double value : values)
        range = {std::min(range.minimum, value), std::max(range.maximum, value)};
    return range;
}

}  // namespace penloom
