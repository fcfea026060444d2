#pragma once

#include "platform/graphics/Point.h"

#include <vector>

namespace penloom {

/// One packed shape, in points.
struct PlacedShape {
    platform::Point center;
    double radius = 0;                       ///< Circumradius.
    double rotation = 0;                     ///< Radians, as the element is drawn.
    std::vector<platform::Point> vertices;   ///< Its convex collision polygon; empty for a circle.

    bool operator==(const PlacedShape&) const = default;
};

}  // namespace penloom
