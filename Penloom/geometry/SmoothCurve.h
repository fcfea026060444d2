#pragma once

#include "platform/graphics/Path.h"

#include <span>

namespace penloom {

/// Adds an open Catmull–Rom curve through the points as one subpath. Two points give a straight line, fewer nothing.
void addSmoothCurve(std::span<const platform::Point> points, platform::Path& path);

/// Adds a closed Catmull–Rom curve through the points, which do not repeat the first one at the end.
void addClosedSmoothCurve(std::span<const platform::Point> points, platform::Path& path);

}  // namespace penloom
