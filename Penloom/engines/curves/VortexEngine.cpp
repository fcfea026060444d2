/*
 * Walks edge by edge from the origin, turning after each edge and scaling the next by a constant
 * factor, then fits the collected points to the rectangle. The seed sets the start heading and the
 * sway phase, and both walks share them. An inward walk shrinks from the longest edge to the
 * shortest; the optional outward walk grows back, with the same turn rule. Cancellation during
 * either walk discards everything.
 */
#include "Penloom/engines/curves/VortexEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/PathFitting.h"
#include "Penloom/engines/SeededGenerator.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace penloom {
namespace {

using platform::kPi;

constexpr double kShortestEdge = 0.002;
constexpr double kLongestEdge = 1;  // the first edge of the inward walk

}  // namespace

platform::Path VortexEngine::generatePath(const platform::Rect& rect,
                                          const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || sides < 3 || !std::isfinite(twistDegrees) || !(rect.width > 0) ||
        !(rect.height > 0))
        return {};
    // The heading is drawn before the phase; swapping the two draws would change the picture of
    // every seed.
    SeededGenerator generator(seed);
    const double startHeading = generator.nextDouble(0, 2 * kPi);
    const double swayPhase = generator.nextDouble(0, 2 * kPi);

    const double twist = std::max(twistDegrees, 0.2);
    const double nominalTurn = 360.0 / static_cast<double>(sides) + twist;
    // The default twist of 2 degrees gives a factor of about 0.965, so the inward walk falls below
    // the shortest edge after 175 edges.
    const double shrink = 1 - std::sin(twist * kPi / 180);
    const int subSteps = curve != 0 ? kCurveSubSteps : 1;
    const double petalCount = static_cast<double>(petals);

    std::vector<platform::Point> points;
    points.reserve(std::size_t{2} * kMaxEdges * static_cast<std::size_t>(subSteps) + 2);
    const auto walkEdge = [&](int i, double length, double& heading) {
        const double pinwheel = i % 2 == 0 ? pinwheelDegrees : -pinwheelDegrees;
        const double turn =
            nominalTurn + swayDegrees * std::sin(swayPhase + nominalTurn * i * kPi / 180 * petalCount) + pinwheel;
        const double step = length / subSteps;
        // The curve share of the turn is spread over the sub-steps and the rest is taken at the
        // corner, so the heading changes by the whole turn either way. A turn of 74 degrees with
        // curve 0.5 bends 37 along the edge and 37 at its end.
        const double subTurn = curve * turn / subSteps;
        for (int k = 0; k < subSteps; ++k) {
            points.push_back(points.back() + platform::Point{step * std::cos(heading), step * std::sin(heading)});
            heading -= subTurn * kPi / 180;
        }
        heading -= (1 - curve) * turn * kPi / 180;
    };

    // Inward. A twist whose sine is not positive would make the edges grow without end: the walk stops once an
    // edge would be longer than the first.
    points.push_back({0, 0});
    double heading = startHeading;
    double length = kLongestEdge;
    for (int i = 0; i < kMaxEdges; ++i) {
        walkEdge(i, length, heading);
        length *= shrink;
        // The negated test also ends the walk on a NaN length, which a plain reversed comparison
        // would let through.
        if (!(length > kShortestEdge && length <= kLongestEdge))
            break;
        if (i % 256 == 255 && cancellation.isCancelled())
            return {};
    }

    // Outward again from the start, turned by half a side; it stops once an edge would be shorter than the first.
    if (doubleReturn) {
        // walkEdge continues from the last point in the list, so the origin has to be pushed again
        // before the second walk.
        points.push_back({0, 0});
        heading = startHeading + kPi / static_cast<double>(sides);
        length = kShortestEdge;
        for (int i = 0; i < kMaxEdges; ++i) {
            walkEdge(i, length, heading);
            length /= shrink;
            if (!(length < kLongestEdge && length >= kShortestEdge))
                break;
            if (i % 256 == 255 && cancellation.isCancelled())
                return {};
        }
    }
    platform::Path path = polylinePath(points, cancellation);
    if (path.isEmpty())
        return {};
    return finiteOrEmpty(fitPath(std::move(path), rect));
}

}  // namespace penloom
