#pragma once

#include "platform/graphics/Path.h"
#include "platform/graphics/StrokeStyle.h"

#include <vector>

namespace penloom {

/// One stroked shape of an imported drawing.
struct ParsedStroke {
    platform::Path path;                ///< Millimetres from the view box's corner, y downwards, transforms applied.
    platform::Color color;              ///< Always opaque.
    double widthMM = 0;                 ///< Line width.
    std::vector<double> dashPatternMM;  ///< Drawn and skipped lengths as written; empty for a solid line.
    platform::LineCap lineCap = platform::LineCap::butt;  ///< Shape of the line's ends.
};

}  // namespace penloom
