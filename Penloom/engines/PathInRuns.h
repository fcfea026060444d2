#pragma once

#include "platform/graphics/Path.h"

namespace penloom {

/// `path.boundingBox()`, worked out in runs of whole subpaths on the task pool when the path is long: the same
/// bounds on any number of threads.
[[nodiscard]] platform::Rect boundingBoxInRuns(const platform::Path& path);

/// `path.transform(transform)`, in runs of points on the task pool when the path is long.
void transformInRuns(platform::Path& path, const platform::AffineTransform& transform);

}  // namespace penloom
