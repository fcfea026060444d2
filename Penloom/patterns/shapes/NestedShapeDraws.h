#pragma once

#include "Penloom/patterns/config/RandomSource.h"

#include <cstdint>

namespace penloom {

/// A random count of nested copies for the shape kinds: one word whose bit 17, when set, gives a single curve;
/// otherwise a second draw from 1 to 5. So half of the draws give a single curve.
[[nodiscard]] inline std::int64_t randomNestedCopies(RandomSource& random) {
    constexpr std::uint64_t kSingleCurveBit = std::uint64_t{1} << 17;
    if ((random.nextWord() & kSingleCurveBit) != 0)
        return 1;
    return random.integer(1, 5);
}

}  // namespace penloom
