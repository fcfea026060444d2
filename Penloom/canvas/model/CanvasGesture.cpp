/*
 * Does the angle arithmetic for turning a box about its centre.
 */
#include "Penloom/canvas/model/CanvasGesture.h"

#include <cmath>
#include <numbers>

namespace penloom {

double normalizedDegrees(double degrees) noexcept {
    const double angle = std::fmod(degrees, 360);
    return angle < 0 ? angle + 360 : angle;
}

double turnDegrees(platform::Point center, platform::Point start, platform::Point location) noexcept {
    const double from = std::atan2(start.y - center.y, start.x - center.x);
    const double to = std::atan2(location.y - center.y, location.x - center.x);
    // Not normalised: going from 170 to -170 degrees gives -340, which is the same direction as
    // 20.
    return (to - from) * 180 / std::numbers::pi;
}

}  // namespace penloom
