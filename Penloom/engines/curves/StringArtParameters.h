#pragma once

#include <cstdint>

namespace penloom {

/// What a string art engine draws: from point i of `points` on a circle, a chord to position multiplier × i.
struct StringArtParameters {
    std::int64_t points = 200;  ///< At most `StringArtEngine::kMaxPoints` are drawn, none below 1.
    double multiplier = 2;      ///< May be fractional or negative.

    bool operator==(const StringArtParameters&) const = default;
};

}  // namespace penloom
