#pragma once

#include "platform/graphics/Path.h"

#include <span>
#include <vector>

namespace penloom {

/// The part of the path between two fractions of its length, measured on the flattened path. Curves stay curves, those
/// at the ends cut where the measure reaches the fractions, so that a part is drawn as finely as the whole path. The
/// whole range gives the path unchanged; an empty or inverted range gives an empty path.
[[nodiscard]] platform::Path trimPath(const platform::Path& path, double start, double end);

/// As `trimPath` of the paths drawn one after the other, what comes of each path kept apart: together the parts are
/// the same elements, in the same order, as the part of the paths joined into one.
[[nodiscard]] std::vector<platform::Path> trimPaths(std::span<const platform::Path> paths, double start, double end);

/// The length that `trimPath` measures the path by.
[[nodiscard]] double measuredLength(const platform::Path& path);

/// The subpaths that `trimPath` measures: flattened to half a unit, each with two points or more, closed ones ending
/// at their first point.
[[nodiscard]] std::vector<std::vector<platform::Point>> arcLengthPolylines(const platform::Path& path);

}  // namespace penloom
