/*
 * Measures from a point to a segment by projecting onto its line.
 */
#include "Penloom/geometry/Segment.h"

#include <algorithm>

namespace penloom {

double distanceToSegment(platform::Point point, const Segment& segment) noexcept {
    constexpr double kMinSquaredLength = 1e-9;
    const platform::Point direction = segment.end - segment.start;
    const double squaredLength = dot(direction, direction);
    // So short a segment counts as its start, which keeps zero out of the division below.
    if (squaredLength < kMinSquaredLength)
        return distance(segment.start, point);
    const double t = std::clamp(dot(point - segment.start, direction) / squaredLength, 0.0, 1.0);
    return distance(lerp(segment.start, segment.end, t), point);
}

}  // namespace penloom
