#pragma once

#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/Path.h"

namespace penloom {

/// Whether a pen puts a stroke of `path` on paper once `placement` has placed it: some subpath, curves measured along
/// a few steps, is at least `kMinStrokeLength` long. Strokes shorter than that leave only the pen's dot.
[[nodiscard]] bool drawsInk(const platform::Path& path, const platform::AffineTransform& placement = {});

}  // namespace penloom
