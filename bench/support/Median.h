#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace penloom {

/// The middle of `values` (the upper one of an even count); 0 for none.
inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

}  // namespace penloom
