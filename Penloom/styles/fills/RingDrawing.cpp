/*
 * Draws a shape's nested rings either as closed loops or as one inward spiral. For the spiral,
 * rays leave the centre of the innermost ring and cut the rings, so that point k of every sampled
 * turn lies on ray k. The stroke can then slide from one turn to the next ray by ray. Both
 * drawings measure the innermost ring they use against the spacing to decide whether to carry on
 * into the middle.
 */
#include "Penloom/styles/fills/RingDrawing.h"

#include "Penloom/geometry/Polyline.h"
#include "platform/graphics/Angle.h"

#include <algorithm>

namespace penloom {

using platform::Path;
using platform::Point;

namespace {

/// An innermost ring within this many spacings of its centre is continued to the centre.
constexpr double kCenterReach = 2.5;
// Keeps a ring that has shrunk to a point from being the divisor of the scale factor.
constexpr double kMinCenterRadius = 1e-6;
constexpr std::size_t kMaxRays = 60;
constexpr double kParallelTolerance = 1e-12;
constexpr double kHitTolerance = 1e-9;

double radiusAbout(Point center, const Polygon& ring) {
    double radius = 0;
    for (const Point vertex : ring)
        radius = std::max(radius, distance(center, vertex));
    return radius;
}

/// Through the vertices of a simple outline, so that the spiral keeps its corners; evenly spread otherwise.
std::vector<Point> rayDirections(const Polygon& outline, Point center) {
    std::vector<Point> directions;
    // An outline of 60 vertices gives 60 rays through its corners; one of 61 gives 60 rays at
    // steps of 6 degrees.
    for (std::size_t i = 0; i < std::min(outline.size(), kMaxRays); ++i) {
        const double angle = outline.size() > kMaxRays
                                 ? -platform::kPi + static_cast<double>(i) * platform::kTwoPi / kMaxRays
                                 : std::atan2(outline[i].y - center.y, outline[i].x - center.x);
        directions.push_back(platform::unitVector(angle));
    }
    return directions;
}

/// Where a ray first meets the ring.
std::optional<Point> firstHit(const Polygon& ring, Point origin, Point direction) {
    std::optional<double> nearest;
    // Starting from the last vertex makes the closing edge the first one tested. The ring must not
    // be empty.
    Point start = ring.back();
    for (const Point end : ring) {
        const Point edge = end - start;
        if (const double divisor = cross(direction, edge); std::abs(divisor) >= kParallelTolerance) {
            // Solves origin + a * direction = start + b * edge. Crossing both sides with `edge`
            // leaves a, crossing them with `direction` leaves b.
            const double alongRay = cross(start - origin, edge) / divisor;
            const double alongEdge = cross(start - origin, direction) / divisor;
            // The slack lets a ray through a corner hit one of its two edges despite rounding.
            if (alongRay >= -kHitTolerance && alongEdge >= -kHitTolerance && alongEdge <= 1 + kHitTolerance)
                nearest = std::min(nearest.value_or(alongRay), alongRay);
        }
        start = end;
    }
    return nearest ? std::optional(origin + *nearest * direction) : std::nullopt;
}

/// The rings with one vertex on each of the same rays, up to the first that does not surround `center`.
std::vector<Polygon> sampleRings(std::span<const Polygon> rings, Point center) {
    const std::vector<Point> directions = rayDirections(rings.front(), center);
    std::vector<Polygon> sampled;
    for (const Polygon& ring : rings) {
        if (!polygonContains(ring, center))
            break;
        Polygon hits;
        hits.reserve(directions.size());
        for (const Point direction : directions) {
            const auto hit = firstHit(ring, center, direction);
            // A ring missed by one ray is dropped whole, since every turn needs a point on every
            // ray.
            if (!hit)
                return sampled;
            hits.push_back(*hit);
        }
        sampled.push_back(std::move(hits));
    }
    return sampled;
}

}  // namespace

void drawConcentricRings(std::span<const Polygon> rings, Path& strokes, double spacing) {
    if (rings.empty())
        return;
    for (const Polygon& ring : rings)
        strokes.addLines(ring, true);

    const Polygon& innermost = rings.back();
    const double radius = radiusAbout(vertexMean(innermost), innermost);
    // With a spacing of 10, an innermost radius of 20 is within reach (25) and gets a loop scaled
    // by 5 / 20. The factor never exceeds 1.
    if (radius > kMinCenterRadius && radius <= kCenterReach * spacing)
        strokes.addLines(scalePolygonAboutMean(innermost, std::min(radius, spacing / 2) / radius), true);
}

void drawSpiral(std::span<const Polygon> rings, Path& strokes, double spacing) {
    if (rings.empty())
        return;
    const Point center = vertexMean(rings.back());
    std::vector<Polygon> turns = sampleRings(rings, center);
    if (turns.empty())
        return;
    const std::size_t rayCount = turns.front().size();
    // A turn whose points all coincide with the centre makes the spiral end there.
    if (radiusAbout(center, turns.back()) <= kCenterReach * spacing)
        turns.emplace_back(rayCount, center);
    if (turns.size() == 1)
        turns.push_back(Polygon(turns.front()));  // A turn from a ring to itself is a loop.

    Polyline stroke{turns.front().front()};
    for (std::size_t turn = 0; turn + 1 < turns.size(); ++turn) {
        const Polygon& outer = turns[turn];
        const Polygon& inner = turns[turn + 1];
        // With four rays, the points lie 1/4, 2/4 and 3/4 of the way inwards. Ray 0 is left out
        // because the stroke already stands on it, and `inner.front()` then closes the turn where
        // the next begins.
        for (std::size_t ray = 1; ray < rayCount; ++ray)
            stroke.push_back(lerp(outer[ray], inner[ray], static_cast<double>(ray) / static_cast<double>(rayCount)));
        stroke.push_back(inner.front());
    }
    strokes.addLines(stroke, false);
}

}  // namespace penloom
