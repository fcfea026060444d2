#pragma once

#include "platform/graphics/Path.h"

#include <memory>

namespace penloom {

/// A finished path. It never changes, so the same pointer means the same geometry.
using SharedPath = std::shared_ptr<const platform::Path>;

[[nodiscard]] inline SharedPath sharePath(platform::Path path) {
    return std::make_shared<const platform::Path>(std::move(path));
}

}  // namespace penloom
