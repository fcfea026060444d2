#pragma once

#include "platform/graphics/Path.h"

namespace penloom {

/// The path scaled uniformly to just fit `target` and centred in it. A path without width or without height comes
/// back as it is; an empty target collapses the path to its centre.
[[nodiscard]] platform::Path fitPath(platform::Path path, const platform::Rect& target);

/// The path moved as `fitPath` would move a path with the given `bounds`, so that a part lands where it lies in the
/// fitted whole.
[[nodiscard]] platform::Path fitPath(platform::Path path, const platform::Rect& bounds, const platform::Rect& target);

/// The scale by which `fitPath` fits a path with the given `bounds` into `target`: 1 where it leaves the path as it is.
[[nodiscard]] double fitScale(const platform::Rect& bounds, const platform::Rect& target);

/// The path scaled uniformly about the origin to `fraction` of the largest size that fits `target`, its bounding box
/// centred on the target's centre. A path without width or without height, or a target without either, comes back
/// as it is.
[[nodiscard]] platform::Path fitPath(platform::Path path, const platform::Rect& target, double fraction);

/// Like `fitPath`, but also fits a horizontal or vertical line. A single point, or any path when the target is empty,
/// comes back as it is.
[[nodiscard]] platform::Path fitPathAllowingFlat(platform::Path path, const platform::Rect& target);

}  // namespace penloom
