#pragma once

#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/Path.h"

#include <limits>

namespace penloom {

/// Whether a pen puts a stroke of `path` on paper once `placement` has placed it: some subpath, curves measured along
/// a few steps, is at least `kMinStrokeLength` long. Strokes shorter than that leave only the pen's dot.
[[nodiscard]] bool drawsInk(const platform::Path& path, const platform::AffineTransform& placement = {});

/// The length on paper of the subpaths of `path` that put a stroke there once `placement` has placed it, measured as
/// `drawsInk` measures them, until it reaches `enough`.
[[nodiscard]] double inkedLength(const platform::Path& path, const platform::AffineTransform& placement = {},
                                 double enough = std::numeric_limits<double>::infinity());

/// A scale to paper at which `withoutDots` keeps every stroke of some length: for strokes whose scale on paper is not
/// known yet, and which are measured once it is.
inline constexpr double kScaleKeepingEveryStroke = std::numeric_limits<double>::infinity();

/// The subpaths of `strokes` that put a stroke on paper where `toPaper` scales them, measured as `drawsInk` measures
/// them; those shorter than `kMinStrokeLength` there, which would leave only the pen's dot, are left out.
[[nodiscard]] platform::Path withoutDots(platform::Path strokes, double toPaper);

}  // namespace penloom
