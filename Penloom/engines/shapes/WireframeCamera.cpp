/*
 * Turns model points into page points and gives the matching direction towards the viewer. Both
 * use the same two angles and must change together.
 */
#include "Penloom/engines/shapes/WireframeCamera.h"

#include <cmath>
#include <numbers>

namespace penloom {

double WireframeCamera::isometricElevation() {
    static const double elevation = std::atan(1 / std::sqrt(2.0));
    return elevation;
}

WireframeCamera WireframeCamera::isometric() {
    return {std::numbers::pi / 4, isometricElevation()};
}

Vector3 WireframeCamera::viewDirection() const {
    return {-std::cos(elevation) * std::sin(azimuth), std::sin(elevation), std::cos(elevation) * std::cos(azimuth)};
}

platform::Point WireframeCamera::project(Vector3 point) const {
    const double cosAzimuth = std::cos(azimuth);
    const double sinAzimuth = std::sin(azimuth);
    // Depth after the turn about y; a positive elevation moves nearer points down the page. In the
    // isometric view each unit axis projects to length √(2/3) ≈ 0.816.
    const double depth = cosAzimuth * point.z - sinAzimuth * point.x;
    return {cosAzimuth * point.x + sinAzimuth * point.z,
            -(std::cos(elevation) * point.y - std::sin(elevation) * depth)};
}

}  // namespace penloom
