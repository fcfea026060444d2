/*
 * Checks segment counts and fits curves computed about the origin into a rectangle.
 */
#include "Penloom/engines/curves/CenteredCurve.h"

#include "Penloom/engines/FinitePath.h"

#include <algorithm>

namespace penloom {

std::optional<int> curveSegmentCount(double count) {
    // The negated test also rejects NaN, and it must precede the cast, which is undefined for
    // values outside int.
    if (!(count >= 1 && count < kMaxCurveSegments + 1))
        return std::nullopt;
    return static_cast<int>(count);
}

platform::Path centeredCurve(platform::Path curve, double extent, const platform::Rect& rect) {
    if (!(extent > 0) || !std::isfinite(extent))
        return {};
    // Extent 2 in a 100 by 60 rectangle gives scale 15.
    const double scale = std::min(std::abs(rect.width), std::abs(rect.height)) / (2 * extent);
    curve.transform(platform::AffineTransform::translation(rect.midX(), rect.midY()).scaled(scale, scale));
    return finiteOrEmpty(std::move(curve));
}

}  // namespace penloom
