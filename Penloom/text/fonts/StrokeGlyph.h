#pragma once

#include "platform/graphics/Path.h"

namespace penloom {

/// The strokes of one character, in font units.
struct StrokeGlyph {
    platform::Path path;           ///< The origin is on the baseline and y points up.
    double horizontalAdvance = 0;  ///< From this glyph's origin to the next one's.

    bool operator==(const StrokeGlyph&) const = default;
};

}  // namespace penloom
