#pragma once

#include "Penloom/geometry/clipping/MaskRegion.h"
#include "platform/graphics/Path.h"

#include <span>

namespace penloom {

/// What is left of a path outside all the masks, its curves flattened within `toleranceMM`. The path, the result and
/// `origin` (from which the masks' offsets are measured) are in points. Without masks the path comes back as it is.
[[nodiscard]] platform::Path clipPolylinesByMasks(const platform::Path& path, std::span<const MaskRegion> masks,
                                                  platform::Point origin, double toleranceMM);

}  // namespace penloom
