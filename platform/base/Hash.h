#pragma once

#include <cstddef>
#include <functional>

namespace platform {

/// One hash of several values, in order.
template <typename... Values>
[[nodiscard]] std::size_t combinedHash(const Values&... values) {
    constexpr std::size_t kMultiplier = 0x100000001b3;
    std::size_t hash = 0;
    ((hash = (hash * kMultiplier) ^ std::hash<Values>{}(values)), ...);
    return hash;
}

}  // namespace platform
