/*
 * Samples the curve of a rolling circle's pen as one polyline: the circle's centre travels round
 * the orbit while the pen turns about that centre at its own rate. The radius and segment checks
 * come before the division and the reserve that rely on them.
 */
#include "Penloom/engines/curves/TrochoidEngine.h"

#include "Penloom/engines/curves/CenteredCurve.h"
#include "platform/graphics/Angle.h"

namespace penloom {

platform::Path TrochoidEngine::generatePath(const platform::Rect& rect,
                                            const platform::CancellationToken& cancellation) const {
    const auto segments = curveSegmentCount(revolutions * stepsPerRevolution);
    if (!(rollingRadius > 0) || !segments)
        return {};

    const bool rollsInside = type == TrochoidType::hypotrochoid;
    const double orbit = rollsInside ? fixedRadius - rollingRadius : fixedRadius + rollingRadius;
    // With radii 5 and 3, rolling inside gives orbit 2 and ratio 2/3, rolling outside 8 and 8/3.
    const double spinRatio = orbit / rollingRadius;
    const double penX = rollsInside ? penOffset : -penOffset;
    const double start = platform::toRadians(startAngle);

    platform::Path curve;
    curve.reserve(static_cast<std::size_t>(*segments) + 1);
    for (int i = 0; i <= *segments; ++i) {
        if (cancellation.isCancelled())
            return {};
        const double t = start + platform::kTwoPi * i / stepsPerRevolution;
        const platform::Point pen = platform::unitVector(spinRatio * t);
        curve.extendTo(orbit * platform::unitVector(t) + platform::Point{penX * pen.x, -penOffset * pen.y});
    }
    // The orbit is negative when a larger circle rolls inside a smaller one, so the reach is
    // summed from absolute values.
    return centeredCurve(std::move(curve), std::abs(orbit) + std::abs(penOffset), rect);
}

}  // namespace penloom
