#pragma once

#include "platform/graphics/Path.h"

#include <vector>

namespace penloom {

/// The part of the path between two fractions of its length, measured on the flattened path. Curves stay curves, those
/// at the ends cut where the measure reaches the fractions, so that a part is drawn as finely as the whole path. The
/// whole range gives the path unchanged; an empty or inverted range gives an empty path.
[[nodiscard]] platform::Path trimPath(const platform::Path& path, double start, double end);

/// The subpaths that `trimPath` measures: flattened to half a unit, each with two points or more, closed ones ending
/// at their first point.
[[nodiscard]] std::vector<std::vector<platform::Point>> arcLengthPolylines(const platform::Path& path);

}  // namespace penloom
