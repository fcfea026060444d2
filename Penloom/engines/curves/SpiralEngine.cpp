/*
 * Samples a polar spiral at even angles, or walks the corners of an inward rectangular one. The
 * polar form measures the radius at one end of its angle range and scales that to half the shorter
 * side, then draws the arms as rotated copies. The rectangular form branches off early and uses
 * the width and height ratios instead of scale, growth rate and steps.
 */
#include "Penloom/engines/curves/SpiralEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/curves/CenteredCurve.h"
#include "platform/base/Conversion.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

using platform::kPi;
using platform::kTwoPi;


// Their radius falls as the angle grows and is unbounded at 0, so the range must begin above 0 and
// the size is taken at its start.
bool startsAwayFromTheCentre(SpiralType type) {
    return type == SpiralType::hyperbolic || type == SpiralType::lituus;
}

}  // namespace

double SpiralEngine::radius(double theta) const {
    switch (spiralType) {
        case SpiralType::archimedean: return scale * theta;
        case SpiralType::fermat: return scale * std::sqrt(theta);
        case SpiralType::logarithmic: return scale * std::exp(growthRate * theta);
        case SpiralType::hyperbolic: return theta > 0 ? scale / theta : 0;
        case SpiralType::lituus: return theta > 0 ? scale / std::sqrt(theta) : 0;
        // This type has no polar formula and gets radius 0; generatePath sends it to
        // rectangularPath before asking for one.
        case SpiralType::rectangular: break;
    }
    return 0;
}

platform::Path SpiralEngine::generatePath(const platform::Rect& rect,
                                          const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || arms < 1 || rect.isEmpty())
        return {};
    // Comes ahead of the limits on arms and steps, which therefore do not bind the rectangular
    // form.
    if (spiralType == SpiralType::rectangular)
        return rectangularPath(rect, cancellation);
    // Multiplied as doubles, since a large step count times the arms could overflow an int.
    if (totalSteps < 1 || arms > kMaxArms || static_cast<double>(arms) * totalSteps > kMaxCurveSegments)
        return {};

    double start = 0;
    double end = kTwoPi * turns;
    if (startsAwayFromTheCentre(spiralType)) {
        // Five turns run from about 1.26 to 32.67, so a hyperbolic arm shrinks to 1/26 of its
        // outer radius. The floor of 0.05 takes over beyond some 125 turns.
        start = turns > 0.5 ? std::max(kTwoPi / turns, 0.05) : 4 * kPi;
        end = start + kTwoPi * turns;
    }
    const double extent = radius(startsAwayFromTheCentre(spiralType) ? start : end);
    // Also stops a NaN, such as the root of a negative angle when a Fermat spiral has negative
    // turns.
    if (!(extent > 0))
        return {};
    // Dividing by the extent cancels a positive scale: in a 200 × 100 rectangle an Archimedean
    // spiral ends 50 from the centre for scale 1 or 3.
    const double s = std::min(rect.width, rect.height) * 0.5 / extent;
    const platform::Point c = rect.center();

    platform::Path path;
    path.reserve(static_cast<std::size_t>(arms) * (static_cast<std::size_t>(totalSteps) + 1));
    for (int j = 0; j < arms; ++j) {
        if (cancellation.isCancelled())
            return {};
        const double phi = kTwoPi * j / arms;
        // Both ends of the range are sampled, hence one point more than there are steps.
        for (int i = 0; i <= totalSteps; ++i) {
            const double theta = start + (end - start) * i / totalSteps;
            const double r = s * radius(theta);
            const platform::Point p{c.x + r * std::cos(theta + phi), c.y + r * std::sin(theta + phi)};
            // A new arm begins with a move, so it is not joined to the end of the one before.
            i == 0 ? path.moveTo(p) : path.lineTo(p);
        }
    }
    return finiteOrEmpty(std::move(path));
}

platform::Path SpiralEngine::rectangularPath(const platform::Rect& rect,
                                             const platform::CancellationToken& cancellation) const {
    const double segments = 4 * turns;
    // Written as negations so that NaN is refused too; the upper limit also bounds the corner
    // count.
    if (!(turns > 0) || !(turns <= kMaxRectangularTurns))
        return {};
    const double w = std::clamp(widthRatio, 0.05, 1.0) * rect.width;
    const double h = std::clamp(heightRatio, 0.05, 1.0) * rect.height;
    if (!(w > 0) || !(h > 0))
        return {};
    // Whole sides only: 2.3 turns make 9.2 sides, so 9 here and 0.2 of a side at the end.
    const int n = platform::saturatingCast<int>(std::floor(segments));
    const double sx = w / (2 * turns);
    const double sy = h / (2 * turns);
    // Centred on the rectangle: each ring is inset by sx left and right, so the last turn ends at the centre.
    const platform::Point c = rect.center();
    const double x0 = c.x - w / 2;
    const double y0 = c.y - h / 2;
    const double x1 = x0 + w;
    const double y1 = y0 + h;
    // For a 100 × 100 box at the origin and 5 turns, both insets are 10: from (0, 0) the walk
    // visits (100, 0), (100, 100), (10, 100), (10, 10) and then (90, 10). The left side moves in
    // one turn early (k + 1), so the fourth side stops short of the start instead of closing the
    // ring.
    const auto corner = [&](int i) -> platform::Point {
        const int k = i / 4;
        switch (i % 4) {
            case 0: return {x1 - k * sx, y0 + k * sy};
            case 1: return {x1 - k * sx, y1 - k * sy};
            case 2: return {x0 + (k + 1) * sx, y1 - k * sy};
            default: return {x0 + (k + 1) * sx, y0 + (k + 1) * sy};
        }
    };

    platform::Path path;
    path.reserve(static_cast<std::size_t>(n) + 2);
    platform::Point last{x0, y0};
    path.moveTo(last);
    for (int i = 0; i < n; ++i) {
        if (cancellation.isCancelled())
            return {};
        last = corner(i);
        path.lineTo(last);
    }
    // The unfinished side heads for the next corner, so the length follows fractional turns
    // smoothly. Below a quarter turn this is the whole drawing, measured from the start corner.
    if (const double rest = segments - n; rest > 0) {
        const platform::Point next = corner(n);
        path.lineTo({last.x + (next.x - last.x) * rest, last.y + (next.y - last.y) * rest});
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
