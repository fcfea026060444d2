/*
 * Builds nested closed outlines about the origin whose radii follow powers of the decay, and fits
 * them together into the rectangle at the end. The entry point checks the parameters and picks one
 * of two builders for each scale; both append to the same path. One builder samples a closed
 * trigonometric curve, the other lays arcs between the vertices of a regular polygon, trims their
 * ends and fills the gaps according to the type. No state is kept between calls, and a
 * cancellation noticed between outlines gives an empty path, not a partial one.
 */
#include "Penloom/engines/shapes/ConstantWidthEngine.h"

#include "Penloom/engines/PathFitting.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace penloom {
namespace {

using platform::Point;

using platform::kPi;
/// Past this the outline's own arithmetic (vertex distances, squares of coordinates) can overflow.
constexpr double kLargestScale = 1e150;

/// An angle brought into (−π, π].
double wrapped(double angle) {
    // One turn either way is enough, because the callers pass the difference of two atan2 results,
    // which lies within −2π to 2π: 170° − (−170°) = 340° becomes −20°.
    if (angle > kPi)
        angle -= 2 * kPi;
    if (angle < -kPi)
        angle += 2 * kPi;
    return angle;
}

double angleOf(Point p) {
    return std::atan2(p.y, p.x);
}

Point onCircle(Point centre, double radius, double angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

/// One arc of an outline, before its ends are trimmed for the corners.
struct ArcSpec {
    Point center;
    double startAngle;
    double sweep;
    Point endVertex;
};

}  // namespace

platform::Path ConstantWidthEngine::generatePath(const platform::Rect& rect,
                                                 const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled())
        return {};
    // The arcs need an odd count: with an even one, the vertex across from a side would not be
    // equally far from both its ends.
    if (sides < 3 || sides % 2 == 0 || totalSteps < 1)
        return {};
    platform::Path path;
    for (std::int64_t i = 0; i < iterations; ++i) {
        // Outlines are short, but a long nest still answers a cancellation between them.
        if (cancellation.isCancelled())
            return {};
        const double scale = 100 * std::pow(decay, static_cast<double>(i));
        // A decay far from 1 soon overflows the scale; the later outlines would only be larger still.
        if (!(std::abs(scale) <= kLargestScale))
            break;
        if (type == ConstantWidthType::wankel)
            addWankelOutline(path, scale);
        else
            addArcOutline(path, scale);
    }
    return fitPathAllowingFlat(std::move(path), rect);
}

void ConstantWidthEngine::addWankelOutline(platform::Path& path, double scale) const {
    const double e = 0.45 * std::clamp(smoothing, 0.0, 1.0);
    const double rho = rotation * kPi / 180;
    const std::int64_t steps = std::max<std::int64_t>(totalSteps, 360);
    const auto n = static_cast<double>(sides);
    for (std::int64_t j = 0; j <= steps; ++j) {
        const double t = rho + 2 * kPi * static_cast<double>(j) / static_cast<double>(steps);
        // The squared distance from the origin is scale² · (1 + e² + 2e·cos((n + 1)t)), so the
        // outline swells and narrows n + 1 times; at e = 0.45 the radius runs between 0.55 and
        // 1.45 of the scale.
        const Point p{scale * (std::cos(t) + e * std::cos(n * t)), scale * (std::sin(t) - e * std::sin(n * t))};
        if (j == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.close();
}

void ConstantWidthEngine::addArcOutline(platform::Path& path, double scale) const {
    const auto n = static_cast<std::size_t>(sides);
    const double rho = rotation * kPi / 180;
    std::vector<Point> vertices(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double angle = rho + 2 * kPi * static_cast<double>(k) / static_cast<double>(n);
        vertices[k] = {scale * std::cos(angle), scale * std::sin(angle)};
    }
    // The step from a side's first vertex to the vertex facing that side. With 5 sides h is 3, and
    // vertex 3 is two places from both 0 and 1, so one radius serves all arcs.
    const std::size_t h = (n + 1) / 2;
    const double r = length(vertices[0] - vertices[h % n]);

    const std::int64_t perSide = totalSteps / sides;
    const std::int64_t arcSteps = std::max<std::int64_t>(perSide, 10);
    // Low counts fall back to fixed minima: 15 steps on 3 sides are 5 per side, yet an arc gets 10
    // pieces, a loop 8 and a corner 4.
    const std::int64_t loopSteps = perSide < 18 ? 8 : arcSteps / 2;
    const std::int64_t cornerSteps = perSide < 20 ? 4 : arcSteps / 4;

    std::vector<ArcSpec> arcs(n);
    double smallestSweep = 2 * kPi;
    for (std::size_t k = 0; k < n; ++k) {
        const Point p = vertices[k];
        const Point next = vertices[(k + 1) % n];
        const Point opposite = vertices[(k + h) % n];
        // A star mirrors the facing vertex through the middle of the side, which keeps the
        // distance r to both ends but bends the arc inwards.
        const Point centre = type == ConstantWidthType::star ? p + next - opposite : opposite;
        const double start = angleOf(p - centre);
        arcs[k] = {centre, start, wrapped(angleOf(next - centre) - start), next};
        smallestSweep = std::min(smallestSweep, std::abs(arcs[k].sweep));
    }
    // Trimming both ends of an arc by more than half its sweep would run it backwards; smoothing above 0.5 keeps
    // the corners of 0.5.
    const double corner =
        type == ConstantWidthType::reuleaux
            ? 0
            : std::min((2 * kPi / static_cast<double>(n)) * std::clamp(smoothing, 0.0, 1.0) / 2, smallestSweep / 2);
    // The chord that an angle of `corner` spans at radius r. Both trimmed ends beside a vertex lie
    // this far from it, so an arc about the vertex joins them. With 3 sides and smoothing 0.25,
    // `corner` is 15° and a sweep of 60° shrinks to 30°.
    const double cornerRadius = 2 * r * std::sin(corner / 2);
    for (ArcSpec& arc : arcs) {
        const double sign = arc.sweep >= 0 ? 1 : -1;
        arc.startAngle += corner * sign;
        arc.sweep -= 2 * corner * sign;
    }

    for (std::size_t j = 0; j < n; ++j) {
        const ArcSpec& arc = arcs[j];
        for (std::int64_t i = 0; i <= arcSteps; ++i) {
            const Point p = onCircle(
                arc.center, r, arc.startAngle + arc.sweep * static_cast<double>(i) / static_cast<double>(arcSteps));
            if (j == 0 && i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        // Untrimmed arcs already meet at the vertices.
        if (!(corner > 0))
            continue;
        const ArcSpec& following = arcs[(j + 1) % n];
        const Point end = onCircle(arc.center, r, arc.startAngle + arc.sweep);
        const Point start = onCircle(following.center, r, following.startAngle);
        const Point e = arc.endVertex;
        const auto roundCorner = [&](double sweep, std::int64_t steps) {
            const double from = angleOf(end - e);
            for (std::int64_t i = 1; i <= steps; ++i)
                path.lineTo(
                    onCircle(e, cornerRadius, from + sweep * static_cast<double>(i) / static_cast<double>(steps)));
        };
        const double shortWay = wrapped(angleOf(start - e) - angleOf(end - e));
        switch (type) {
        case ConstantWidthType::truncated:
            path.lineTo(start);
            break;
        case ConstantWidthType::meissner:
        case ConstantWidthType::star:
            roundCorner(shortWay, cornerSteps);
            break;
        case ConstantWidthType::petaled:
            // Takes the long way round the vertex, which draws a loop: a short way of 100° becomes
            // −260°.
            roundCorner(shortWay >= 0 ? shortWay - 2 * kPi : shortWay + 2 * kPi, loopSteps);
            break;
        case ConstantWidthType::reuleaux:
        case ConstantWidthType::wankel:
            break;
        }
    }
    path.close();
}

}  // namespace penloom
