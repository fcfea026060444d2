#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// How the 0/1 sequences that start each grid line are made.
enum class HitomezashiType { random, periodic, thueMorse, fibonacci };
constexpr auto caseNames(HitomezashiType) {
    return platform::nameTable("random", "periodic", "thueMorse", "fibonacci");
}

/// What a hitomezashi configuration stores and its engine draws.
struct HitomezashiParameters {
    HitomezashiType type = HitomezashiType::random;
    std::int64_t density = 24;  ///< Grid columns across the width; fewer than 2 count as 2.
    std::int64_t period = 3;    ///< Length of the repeating unit of `periodic`; below 2 counts as 2.
    std::int64_t seed = 0;      ///< Mixed into every sequence; taken by its bit pattern.

    bool operator==(const HitomezashiParameters&) const = default;
};

}  // namespace penloom
