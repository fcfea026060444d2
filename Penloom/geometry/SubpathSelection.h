#pragma once

#include "platform/graphics/Path.h"

#include <cstdint>
#include <optional>

namespace penloom {

/// Deals the subpaths into `classCount` classes and keeps those of class `part`: in turn without a seed, reproducibly
/// at random with one. Fewer than two classes give the path unchanged; a `part` out of range gives an empty path.
[[nodiscard]] platform::Path selectingSubpaths(const platform::Path& path, std::int64_t part, std::int64_t classCount,
                                               std::optional<std::uint64_t> seed = std::nullopt);

}  // namespace penloom
