/*
 * Turns paths into polylines in two ways. `flattenPath` scales to millimetres and halves each
 * curve until it is flat enough, while `polylines` keeps the path's units and samples each curve
 * at a fixed number of steps. Both walk the elements once, carrying the current point and the
 * subpath's start, and leave the grouping of points to a `PolylineCollector`.
 */
#include "Penloom/geometry/PathFlattening.h"

#include "Penloom/geometry/PolylineCollector.h"
#include "Penloom/geometry/Units.h"

#include <algorithm>
#include <array>

namespace penloom {

using platform::PathElement;
using platform::PathVerb;
using platform::Point;

namespace {

// Each halving quarters the error, so only a curve millions of tolerances across (or a tolerance of 0) gets this deep.
constexpr int kMaxSubdivisionDepth = 12;

/// The start, the control points and the end of a Bézier curve.
template <std::size_t Count>
using Curve = std::array<Point, Count>;

// Measures to the line through both ends, as the cross product over the chord's length: for a
// chord from (0, 0) to (4, 0) and a control at (2, 3), 12 / 4 = 3. When the ends coincide there is
// no line, so the distance to that point is used.
double distanceFromChord(Point control, Point start, Point end) {
    const Point chord = end - start;
    const double squaredLength = dot(chord, chord);
    if (squaredLength == 0)
        return distance(start, control);
    return std::abs(cross(chord, start - control)) / std::sqrt(squaredLength);
}

// Checking the control points is enough, because a Bézier curve stays within the hull of its
// points and so strays no farther from the chord's line than they do.
template <std::size_t Count>
bool isFlat(const Curve<Count>& curve, double tolerance) {
    return std::none_of(curve.begin() + 1, curve.end() - 1, [&](Point control) {
        return distanceFromChord(control, curve.front(), curve.back()) >= tolerance;
    });
}

/// De Casteljau's split at 1/2: returns the first half and leaves the second in `curve`.
template <std::size_t Count>
Curve<Count> splitOffFirstHalf(Curve<Count>& curve) {
    // Each round takes the front point and averages the remaining neighbours in place. In one
    // dimension, 0, 4, 0 gives 0, 2, 2 and leaves 2, 2, 0; the halves share the point 2.
    Curve<Count> firstHalf;
    for (std::size_t round = 0; round < Count; ++round) {
        firstHalf[round] = curve.front();
        for (std::size_t i = 0; i + 1 < Count - round; ++i)
            curve[i] = (curve[i] + curve[i + 1]) * 0.5;
    }
    return firstHalf;
}

// Recursion handles the first half and the loop goes on with the second, so points come out in
// curve order. Both halves count as one level deeper, which limits a curve to 2^12 = 4096 pieces.
// Only end points are added; the curve's start must already be in `output`.
template <std::size_t Count>
void subdivide(Curve<Count> curve, double tolerance, int depth, PolylineCollector& output) {
    while (depth < kMaxSubdivisionDepth && !isFlat(curve, tolerance))
        subdivide(splitOffFirstHalf(curve), tolerance, ++depth, output);
    output.add(curve.back());
}

template <std::size_t Count>
void flattenCurve(const Curve<Count>& curve, double tolerance, PolylineCollector& output) {
    if (!std::ranges::all_of(curve, &Point::isFinite)) {
        output.finish();
        return;
    }
    // After a gap or a close no polyline is open, so the curve has to supply its own start.
    if (!output.isDrawing())
        output.add(curve.front());
    subdivide(curve, tolerance, 0, output);
}

}  // namespace

// The grouping of the products is deliberate: saved drawings depend on how they round.
Point pointOnCurve(Point start, const PathElement& curve, double t) {
    const auto& p = curve.points;
    const double u = 1 - t;
    if (curve.verb == PathVerb::quad)
        return (start * (u * u) + p[0] * (t * (u + u))) + p[1] * (t * t);
    // At t = 1 every weight but the last is zero, so a sampled curve lands on its end point.
    return ((start * (u * (u * u)) + p[0] * (t * (u * (u * 3)))) + p[1] * (t * (t * (u * 3)))) + p[2] * (t * (t * t));
}

std::vector<Polyline> flattenPath(const platform::Path& path, double toleranceMM) {
    PolylineCollector output;
    Point start;
    Point last;
    for (const PathElement element : path) {
        const auto point = [&](std::size_t index) { return element.points[index] * kMillimetersPerPoint; };
        // A close has no point of its own and leads back to `start`, which is already in
        // millimetres.
        const Point end = element.verb == PathVerb::close ? start : element.end() * kMillimetersPerPoint;
        switch (element.verb) {
        case PathVerb::move:
            output.finish();
            output.add(end);
            start = end;
            break;
        case PathVerb::line:
            output.addSegment(last, end);
            break;
        case PathVerb::quad:
            flattenCurve(Curve<3>{last, point(0), end}, toleranceMM, output);
            break;
        case PathVerb::cubic:
            flattenCurve(Curve<4>{last, point(0), point(1), end}, toleranceMM, output);
            break;
        case PathVerb::close:
            output.closeAt(start);
            output.finish();
            break;
        }
        last = end;
    }
    return std::move(output).take();
}

std::vector<Polyline> polylines(const platform::Path& path, int curveSteps) {
    // At least one step keeps the division below valid and makes every curve reach its end.
    const int steps = std::max(curveSteps, 1);
    PolylineCollector output(1);
    Point start;
    Point last;
    for (const PathElement element : path) {
        switch (element.verb) {
        case PathVerb::move:
            output.finish();
            start = element.end();
            output.add(start);
            break;
        case PathVerb::line:
            output.add(element.end());
            break;
        case PathVerb::quad:
        case PathVerb::cubic:
            // Begins at step + 1 because the curve's start is the point before it: 4 steps give t
            // = 0.25, 0.5, 0.75 and 1.
            for (int step = 0; step < steps; ++step)
                output.add(pointOnCurve(last, element, static_cast<double>(step + 1) / steps));
            break;
        case PathVerb::close:
            output.closeAt(start);
            break;
        }
        // After a close, the next element continues from the subpath's start, even without a move.
        last = element.verb == PathVerb::close ? start : element.end();
    }
    return std::move(output).take();
}

}  // namespace penloom
