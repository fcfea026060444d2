#pragma once

#include "platform/graphics/Point.h"

namespace platform {

/// A cubic Bézier curve.
struct CubicBezier {
    Point start;
    Point control1;
    Point control2;
    Point end;

    /// The cubic that draws the same curve as a quadratic.
    [[nodiscard]] static constexpr CubicBezier fromQuadratic(Point start, Point control, Point end) noexcept {
        return {start, lerp(start, control, 2.0 / 3), lerp(end, control, 2.0 / 3), end};
    }

    /// The point at parameter `t` from 0 to 1.
    [[nodiscard]] constexpr Point at(double t) const noexcept {
        const double u = 1 - t;
        return u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
    }
};

}  // namespace platform
