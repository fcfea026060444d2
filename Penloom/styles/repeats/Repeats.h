#pragma once

#include "Penloom/styles/repeats/RepeatParameters.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

#include <vector>

// Each repeat gives the path back unchanged when its bounding box has no area, or when it is cancelled.

namespace penloom {

/// The largest count of a nested or radial repeat.
inline constexpr std::int64_t kMaxRepeatCount = 1000;
/// Copies after the first are left out once they would take a repeat past this many points.
inline constexpr std::size_t kMaxRepeatPoints = 10'000'000;

/// The indices of the nested copies that are drawn, ascending.
[[nodiscard]] std::vector<std::int64_t> nestedCopyIndices(std::optional<CopyIndexRange> indexRange, std::int64_t count);

/// Copy k is scaled by `scale` to the power k and turned by k times `rotation`.
[[nodiscard]] platform::Path
applyNestedOutlines(const platform::Path& path, const NestedOutlinesParameters& parameters,
                    const platform::CancellationToken& cancellation = platform::CancellationToken::never());

/// A ring of copies around the path's own position.
[[nodiscard]] platform::Path
applyRadialRepeat(const platform::Path& path, const RadialRepeatParameters& parameters,
                  const platform::CancellationToken& cancellation = platform::CancellationToken::never());

/// A grid of copies, row by row, centred on the path's own position.
[[nodiscard]] platform::Path
applyGridRepeat(const platform::Path& path, const GridRepeatParameters& parameters,
                const platform::CancellationToken& cancellation = platform::CancellationToken::never());

/// The path followed by its images in the centre lines of its bounding box.
[[nodiscard]] platform::Path applyMirrorRepeat(const platform::Path& path, MirrorAxis axis);

}  // namespace penloom
