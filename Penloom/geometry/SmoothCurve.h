#pragma once

#include "platform/graphics/Path.h"

#include <span>

namespace penloom {

/// Adds an open Catmull–Rom curve through the points as one subpath. Two points give a straight line, fewer nothing.
/// `Sink` is a `platform::Path` or a `platform::Path::PartWriter`.
template <typename Sink>
void addSmoothCurve(std::span<const platform::Point> points, Sink& path);

/// Adds a closed Catmull–Rom curve through the points, which do not repeat the first one at the end.
template <typename Sink>
void addClosedSmoothCurve(std::span<const platform::Point> points, Sink& path);

extern template void addSmoothCurve(std::span<const platform::Point>, platform::Path&);
extern template void addSmoothCurve(std::span<const platform::Point>, platform::Path::PartWriter&);
extern template void addClosedSmoothCurve(std::span<const platform::Point>, platform::Path&);
extern template void addClosedSmoothCurve(std::span<const platform::Point>, platform::Path::PartWriter&);

}  // namespace penloom
