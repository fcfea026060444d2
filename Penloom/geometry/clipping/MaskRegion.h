#pragma once

#include "platform/base/EnumNames.h"
#include "platform/graphics/Point.h"
#include "platform/graphics/Size.h"

namespace penloom {

/// The outline of a mask.
enum class MaskShape { rect, ellipse };
constexpr auto caseNames(MaskShape) {
    return platform::nameTable("rect", "ellipse");
}

/// The area that a mask cuts out of a drawing.
struct MaskRegion {
    MaskShape shape = MaskShape::rect;
    platform::Point offsetMM;    ///< The centre, measured from the origin that the clipping is given.
    platform::Size sizeMM;       ///< The full width and height; unless both are positive nothing is cut out.
    double rotationDegrees = 0;  ///< About the centre, from the x axis towards the y axis.

    bool operator==(const MaskRegion&) const = default;
};

}  // namespace penloom
