#pragma once

#include "platform/graphics/Path.h"

#include <algorithm>

namespace penloom {

/// The path, or an empty one when extreme parameters have made any of its coordinates overflow.
[[nodiscard]] inline platform::Path finiteOrEmpty(platform::Path path) {
    if (!std::ranges::all_of(path.points(), &platform::Point::isFinite))
        return {};
    return path;
}

}  // namespace penloom
