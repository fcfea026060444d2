/*
 * Converts an arc given by its two ends into cubic curves on a path. It first finds the ellipse's
 * centre, the start angle and the signed sweep, then cuts the sweep into equal pieces on the unit
 * circle and maps each through one affine transform. The arc's start is never added to the path,
 * so the path must already stand there.
 */
#include "Penloom/svg/syntax/EllipticalArc.h"

#include "platform/base/Conversion.h"
#include "platform/graphics/Angle.h"

#include <algorithm>

namespace penloom::svg {

using platform::AffineTransform;
using platform::Point;

namespace {

/// An arc by its centre.
struct CentredArc {
    AffineTransform ellipse;  ///< Maps the unit circle onto the ellipse.
    double startAngle;
    double sweepAngle;
};

// The turn from one vector to the other, from -pi to pi; exactly opposite vectors give +pi.
// Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
double signedAngle(Point from, Point to) {
    const double angle = std::acos(std::clamp(dot(from, to) / (length(from) * length(to)), -1.0, 1.0));
    return cross(from, to) < 0 ? -angle : angle;
}

/// The centre in the ellipse's own axes, measured from the middle of the chord; `start` is measured the same way.
Point centreOffset(Point start, double rx, double ry, bool flipped) {
    const double xTerm = rx * rx * (start.y * start.y);
    const double yTerm = ry * ry * (start.x * start.x);
    // Rounding can leave this slightly negative once the radii have grown, and the square root
    // would then be NaN. With radii of 10 and `start` (-6, 0) it is 10000 - 3600 = 6400, so the
    // magnitude is 4/3 and the centre lies 8 from the chord.
    const double slack = std::max(rx * rx * (ry * ry) - xTerm - yTerm, 0.0);
    const double magnitude = xTerm + yTerm == 0 ? 0 : std::sqrt(slack / (xTerm + yTerm));
    const double factor = flipped ? -magnitude : magnitude;
    return {factor * rx * start.y / ry, -factor * ry * start.x / rx};
}

CentredArc centred(const EllipticalArc& arc) {
    const double rotation = platform::toRadians(arc.rotationDegrees);
    const Point start = AffineTransform::rotation(-rotation).apply((arc.start - arc.end) / 2);
    const double overshoot =
        start.x * start.x / (arc.radiusX * arc.radiusX) + start.y * start.y / (arc.radiusY * arc.radiusY);
    const double growth = overshoot > 1 ? std::sqrt(overshoot) : 1;
    const double rx = std::abs(arc.radiusX) * growth;
    const double ry = std::abs(arc.radiusY) * growth;

    const Point offset = centreOffset(start, rx, ry, arc.largeArc == arc.sweep);
    const Point from{(start.x - offset.x) / rx, (start.y - offset.y) / ry};
    const Point to{(-start.x - offset.x) / rx, (-start.y - offset.y) / ry};
    double sweepAngle = signedAngle(from, to);
    // A circle is often written as one arc whose ends are a hair apart, too close for the angle to register.
    const bool isFullTurn = sweepAngle == 0 && arc.largeArc;
    // The signed angle is the short way round. When it runs against `sweep`, a full turn corrects
    // it: -90 degrees becomes 270 if `sweep` is set.
    if (isFullTurn || (arc.sweep ? sweepAngle < 0 : sweepAngle > 0))
        sweepAngle += arc.sweep ? platform::kTwoPi : -platform::kTwoPi;

    const Point centre = AffineTransform::rotation(rotation).apply(offset) + (arc.start + arc.end) / 2;
    return {AffineTransform::translation(centre.x, centre.y).rotated(rotation).scaled(rx, ry),
            signedAngle({1, 0}, from), sweepAngle};
}

Point tangentAt(Point onUnitCircle) {
    return {-onUnitCircle.y, onUnitCircle.x};
}

}  // namespace

void appendArc(platform::Path& path, const EllipticalArc& arc) {
    if (arc.start == arc.end)
        return;
    if (arc.radiusX == 0 || arc.radiusY == 0)
        return path.lineTo(arc.end);
    const auto [ellipse, startAngle, sweepAngle] = centred(arc);
    if (!std::isfinite(sweepAngle) || sweepAngle == 0)
        return path.lineTo(arc.end);

    const int pieces =
        std::max(1, platform::saturatingCast<int>(std::ceil(std::abs(sweepAngle) / (platform::kPi / 2))));
    const double step = sweepAngle / pieces;
    const double halfStepTangent = std::tan(step / 2);
    // The handle length for a cubic that follows the unit circle through `step`, about 0.549 for a
    // quarter turn. It takes the sign of `step`, which reverses the tangents for a negative sweep.
    const double handle = std::sin(step) * (std::sqrt(4 + 3 * halfStepTangent * halfStepTangent) - 1) / 3;
    Point from = platform::unitVector(startAngle);
    for (int piece = 1; piece <= pieces; ++piece) {
        const Point to = platform::unitVector(startAngle + piece * step);
        // The last piece ends on the given end itself, so rounding leaves no gap before the next
        // segment.
        path.cubicTo(ellipse.apply(from + handle * tangentAt(from)), ellipse.apply(to - handle * tangentAt(to)),
                     piece == pieces ? arc.end : ellipse.apply(to));
        from = to;
    }
}

}  // namespace penloom::svg
