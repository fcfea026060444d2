/*
 * Weighs a point by its offset from a centre placed as a fraction of the rectangle: by distance
 * for the radial type, by the projection on a direction for the linear one. Both ease through
 * smoothstep, and both switch to a hard edge before a vanishing width could become a divisor.
 */
#include "Penloom/engines/fields/Falloff.h"

#include "platform/graphics/Angle.h"

#include <algorithm>

namespace penloom {

using platform::Point;
using platform::Rect;

namespace {

/// A transition narrower than this, in points, is a hard edge.
constexpr double kMinTransition = 1e-9;

double smoothstep(double fraction) {
    const double s = std::clamp(fraction, 0.0, 1.0);
    return s * s * (3 - 2 * s);
}

double radialWeight(const FalloffSettings& settings, Point offset, const Rect& area) {
    const double halfSide = std::min(area.width, area.height) / 2;
    const double inner = settings.falloffInnerRadius * halfSide;
    // In a 200 by 100 area the default radii become 10 and 40, so a point 25 away is halfway and
    // weighs 0.5.
    const double transition = settings.falloffOuterRadius * halfSide - inner;
    const double distance = length(offset);
    if (distance <= inner)
        return 1;
    // An outer radius at or inside the inner one also lands in the hard-edge case.
    return transition < kMinTransition ? 0 : smoothstep(1 - (distance - inner) / transition);
}

double linearWeight(const FalloffSettings& settings, Point offset, const Rect& area) {
    const double along = dot(offset, platform::unitVector(platform::toRadians(settings.falloffAngle)));
    const double halfBand = settings.falloffBand * std::hypot(area.width, area.height) / 2;
    if (halfBand < kMinTransition)
        return along <= 0 ? 1 : 0;
    // The weight is 1 at -halfBand, 0.5 at the centre and 0 at +halfBand.
    return smoothstep(1 - (along + halfBand) / (2 * halfBand));
}

}  // namespace

double falloffWeight(const FalloffSettings& settings, Point point, const Rect& rect) {
    if (settings.falloff == FalloffType::uniform)
        return 1;
    const Rect area = rect.standardized();
    const Point center{area.x + settings.falloffCenterX * area.width, area.y + settings.falloffCenterY * area.height};
    return settings.falloff == FalloffType::radial ? radialWeight(settings, point - center, area)
                                                   : linearWeight(settings, point - center, area);
}

}  // namespace penloom
