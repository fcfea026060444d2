#pragma once

#include "platform/graphics/Path.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace penloom {

/// Deals the subpaths into `classCount` classes and keeps those of class `part`: in turn without a seed, reproducibly
/// at random with one. Fewer than two classes give the path unchanged; a `part` out of range gives an empty path.
[[nodiscard]] platform::Path selectingSubpaths(const platform::Path& path, std::int64_t part, std::int64_t classCount,
                                               std::optional<std::uint64_t> seed = std::nullopt);

/// The subpaths whose index, counted from 0 in path order, `keeps`.
[[nodiscard]] platform::Path keepingSubpaths(const platform::Path& path,
                                             const std::function<bool(std::size_t)>& keeps);

/// For each subpath of `figure`, whether `part` holds one equal to it, each subpath of `part` standing for one of
/// `figure`; none when a subpath of `part` has no equal left in `figure`.
[[nodiscard]] std::optional<std::vector<bool>> subpathsOfPart(const platform::Path& part,
                                                              const platform::Path& figure);

}  // namespace penloom
