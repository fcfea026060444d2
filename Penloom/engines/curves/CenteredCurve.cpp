#include "Penloom/engines/curves/CenteredCurve.h"

#include <algorithm>

namespace penloom {

std::optional<int> curveSegmentCount(double count) {
    if (!(count >= 1 && count < kMaxCurveSegments + 1))
        return std::nullopt;
    return static_cast<int>(count);
}

platform::Path centeredCurve(std::span<const platform::Point> points, double extent, const platform::Rect& rect) {
    if (!(extent > 0) || !std::isfinite(extent))
        return {};
    const double scale = std::min(std::abs(rect.width), std::abs(rect.height)) / (2 * extent);
    const platform::Point center = rect.center();
    platform::Path path;
    path.reserve(points.size());
    for (const platform::Point point : points) {
        const platform::Point placed = center + scale * point;
        if (!placed.isFinite())
            return {};
        if (path.isEmpty())
            path.moveTo(placed);
        else
            path.lineTo(placed);
    }
    return path;
}

}  // namespace penloom
