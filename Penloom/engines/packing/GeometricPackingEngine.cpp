/*
 * Fills a container outline with shapes by random trial, thins them by radius rank and draws them
 * with their inner copies; the organic and Apollonian methods branch off the same switch. A trial
 * takes the largest circle that container and neighbours allow, may turn or enlarge the polygon in
 * it, and tests the result before storing it. The grid holds indices into the list of placed
 * shapes, so both advance together. Random numbers are drawn in a fixed order, which ties a layout
 * to its seed.
 */
#include "Penloom/engines/packing/GeometricPackingEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/packing/RadiusRank.h"
#include "Penloom/geometry/PolygonOperations.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace penloom {
namespace {

using platform::kPi;
using platform::kTwoPi;
using platform::Point;
using platform::Rect;

constexpr double kPackedStarInnerRatio = 0.382;
// Tried in rising order up to the first overlap, so the list must stay sorted and begin with 1.
constexpr std::array kGrowthFactors{1.0, 1.1, 1.2, 1.35, 1.5, 1.7};
constexpr int kGeometricRotations = 6;
constexpr double kClearMargin = 1e-9;

/// Whether `other` lies farther from `center` than `radius` + its radius + `gap` by a margin that dwarfs the rounding
/// of the distance and of the differences taken from it, so that the exact test would leave `radius` as it is.
/// Comparing squares spares the distance's square root.
bool isClearlyBeyond(Point center, const PlacedShape& other, double radius, double gap) noexcept {
    const Point offset = center - other.center;
    const double squared = offset.x * offset.x + offset.y * offset.y;
    const double least =
        radius + other.radius + gap + kClearMargin * (std::abs(radius) + std::abs(other.radius) + std::abs(gap));
    // A negative sum would turn positive when squared, and an overflowing distance proves nothing;
    // both answer false, which sends the caller to the exact test.
    return least > 0 && squared < std::numeric_limits<double>::infinity() && squared > least * least;
}

/// A regular polygon of `count` vertices on the circle of half the shorter side, the first at `startAngle`.
std::vector<Point> regularPolygon(const Rect& rect, int count, double startAngle) {
    const double radius = std::min(std::abs(rect.width), std::abs(rect.height)) / 2;
    if (!(radius > 0))
        return {};
    const Point center = rect.center();
    std::vector<Point> vertices;
    for (int k = 0; k < count; ++k) {
        const double angle = startAngle + k * kTwoPi / count;
        vertices.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    return vertices;
}

std::vector<Point> starPolygon(const Rect& rect) {
    const double radius = std::min(std::abs(rect.width), std::abs(rect.height)) / 2;
    if (!(radius > 0))
        return {};
    const Point center = rect.center();
    std::vector<Point> vertices;
    for (int k = 0; k < 10; ++k) {
        const double angle = -kPi / 2 + k * kPi / 5;
        const double r = k % 2 == 0 ? radius : kPackedStarInnerRatio * radius;
        vertices.push_back({center.x + r * std::cos(angle), center.y + r * std::sin(angle)});
    }
    return vertices;
}

}  // namespace

platform::Path GeometricPackingEngine::generatePath(const platform::Rect& rect,
                                                    const platform::CancellationToken& cancellation) const {
    platform::Path path;
    switch (type) {
    case GeometricPackingType::random:
        appendShapes(filterByRadiusRank(placeRandomShapes(rect, cancellation)), path);
        break;
    case GeometricPackingType::organic:
        appendShapes(filterByRadiusRank(placeOrganicShapes(rect, cancellation)), path);
        break;
    case GeometricPackingType::apollonian:
        drawApollonian(path, rect);
        break;
    }
    // Drops the whole path, including a gasket, whose drawing takes no token.
    if (cancellation.isCancelled())
        return {};
    return finiteOrEmpty(std::move(path));
}

std::vector<Point> GeometricPackingEngine::collisionPolygon(ElementShape shape, Point center, double radius,
                                                            double rotation) {
    if (!(radius > 0))
        return {};
    int count = 0;
    double start = rotation - kPi / 2;
    switch (shape) {
    case ElementShape::circle:
    case ElementShape::line:
        return {};
    case ElementShape::square:
        count = 4;
        // Corners at odd multiples of 45° make an unturned square's sides parallel to the axes;
        // radius 10 gives a side of about 14.1.
        start = rotation - kPi / 4;
        break;
    case ElementShape::triangle:
        count = 3;
        break;
    case ElementShape::star:  // collides as the pentagon of its outer points
    case ElementShape::pentagon:
        count = 5;
        break;
    case ElementShape::hexagon:
        count = 6;
        break;
    }
    std::vector<Point> vertices;
    vertices.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const double angle = start + k * kTwoPi / count;
        vertices.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    return vertices;
}

// outline_ stays empty for a rectangle or circle, which room measures directly. The polygons are
// inscribed in a circle, so a square in a 100 by 60 rectangle has sides of about 42.4.
GeometricPackingEngine::Container::Container(GeometricPackingContainer shape, const Rect& rect)
    : shape_(shape), rect_(rect) {
    switch (shape) {
    case GeometricPackingContainer::rect:
    case GeometricPackingContainer::circle: break;
    case GeometricPackingContainer::triangle: outline_ = regularPolygon(rect, 3, -kPi / 2); break;
    case GeometricPackingContainer::square: outline_ = regularPolygon(rect, 4, -kPi / 2 + kPi / 4); break;
    case GeometricPackingContainer::pentagon: outline_ = regularPolygon(rect, 5, -kPi / 2); break;
    case GeometricPackingContainer::hexagon: outline_ = regularPolygon(rect, 6, -kPi / 2); break;
    case GeometricPackingContainer::star: outline_ = starPolygon(rect); break;
    }
}

double GeometricPackingEngine::Container::room(Point point) const {
    const Rect& rect = rect_;
    switch (shape_) {
    case GeometricPackingContainer::rect:
        // The nearest side decides, and a point past one makes its term negative. In a 100 by 60
        // rectangle from the origin, (30, 10) gives min(30, 70, 10, 50) = 10.
        return std::min({point.x - rect.minX(), rect.maxX() - point.x, point.y - rect.minY(), rect.maxY() - point.y});
    case GeometricPackingContainer::circle: {
        const double radius = std::min(std::abs(rect.width), std::abs(rect.height)) / 2;
        return radius - length(point - rect.center());
    }
    case GeometricPackingContainer::triangle:
    case GeometricPackingContainer::square:
    case GeometricPackingContainer::pentagon:
    case GeometricPackingContainer::hexagon:
        return distanceToPolygonEdges(outline_, point);
    case GeometricPackingContainer::star:
        // A star is not convex, and a point inside can lie beyond the line through an edge, so
        // containment is settled before the distance is taken.
        if (outline_.size() < 3 || !polygonContains(outline_, point))
            return 0;
        return distanceToPolygonBoundary(outline_, point);
    }
    return 0;
}

double GeometricPackingEngine::containerRoom(Point point, const Rect& rect) const {
    return Container(container, rect).room(point);
}

ElementShape GeometricPackingEngine::placedShape() const noexcept {
    return shape == ElementShape::line ? ElementShape::circle : shape;
}

// The gap widens the cell: a shape two cells away could otherwise end up closer than the gap.
double GeometricPackingEngine::cellSize() const noexcept {
    // Random placement caps radii at maxRadius, so two shapes closer than the gap have centres
    // less than one cell side apart: maxRadius 40 and gap 2 give 82.
    return std::max(1.0, 2 * maxRadius + std::max(gap, 0.0));
}

// The smallest turn that maps the shape onto itself; turning further repeats orientations already
// covered. 0 stands for a circle, which has no orientation to choose.
double GeometricPackingEngine::symmetryAngle() const noexcept {
    switch (placedShape()) {
    case ElementShape::square:
        return kPi / 2;
    case ElementShape::triangle:
        return 2 * kPi / 3;
    case ElementShape::star:
    case ElementShape::pentagon:
        return 2 * kPi / 5;
    case ElementShape::hexagon:
        return kPi / 3;
    case ElementShape::circle:
    case ElementShape::line:
        break;
    }
    return 0;
}

// Draws a number only in random mode for a shape with an orientation. Drawing one in the other
// cases would shift the later centres of a seed.
double GeometricPackingEngine::randomRotation(SeededGenerator& generator) const {
    const double symmetry = symmetryAngle();
    if (rotationMode != GeometricRotationMode::random || symmetry == 0)
        return 0;
    return generator.nextDouble(0, symmetry);
}

bool GeometricPackingEngine::overlapsNeighbour(const std::vector<Point>& polygon, Point center,
                                               const std::vector<PlacedShape>& placed,
                                               const PackingGrid& grid) const {
    // An empty polygon, as a circle has, overlaps nothing here: circles are kept apart by their
    // radii alone.
    if (polygon.size() < 3)
        return false;
    const double margin = gap / 2;
    bool overlaps = false;
    grid.forEachNear(center, [&](std::size_t index) {
        const std::vector<Point>& other = placed[index].vertices;
        // Convex polygons are apart when an edge direction of either one separates them, so both
        // orders must report an overlap. Once one is found, the flag skips further tests.
        if (!overlaps && other.size() >= 3)
            overlaps = convexPolygonsOverlap(polygon, other, margin) && convexPolygonsOverlap(other, polygon, margin);
    });
    return overlaps;
}

bool GeometricPackingEngine::placesShapes() const noexcept {
    return targetCount >= 1 && minRadius < maxRadius && minRadius > 0;
}

std::vector<PlacedShape> GeometricPackingEngine::placeRandomShapes(const Rect& rect,
                                                                   const platform::CancellationToken& cancellation) const {
    // Without room for the smallest shape the range of centres is empty: nothing fits.
    if (!placesShapes() || !(std::abs(rect.width) >= 2 * minRadius) || !(std::abs(rect.height) >= 2 * minRadius))
        return {};
    SeededGenerator generator(seed);
    PackingGrid grid(rect, cellSize());
    const Container outline(container, rect);
    const ElementShape element = placedShape();
    const double symmetry = symmetryAngle();
    std::vector<PlacedShape> placed;

    // attempts counts failures since the last placed shape, so the total may far exceed
    // maxAttempts: a limit of 500 and a target of 200 allow up to 200 * 500 passes. Hence the
    // token is checked on each one.
    for (int attempts = 0; attempts < maxAttempts && std::cmp_less(placed.size(), targetCount);) {
        if (cancellation.isCancelled())
            return {};
        // Nearer to a side than minRadius nothing fits, so a width of 100 and minRadius 5 give x
        // from 5 to 95. Failed trials use up their two numbers too.
        const double x = generator.nextDoubleInClosed(rect.minX() + minRadius, rect.maxX() - minRadius);
        const double y = generator.nextDoubleInClosed(rect.minY() + minRadius, rect.maxY() - minRadius);
        const Point center{x, y};
        const double room = outline.room(center);
        double r = std::min(room, maxRadius);
        // Keeps the limit set by container and maxRadius before neighbours shrink r; growth below
        // may pass r but not this.
        const double bound = r;
        if (room >= minRadius)
            grid.forEachNear(center, [&](std::size_t index) {
                // Below the smallest radius the attempt has failed, as r only shrinks.
                const PlacedShape& other = placed[index];
                // A neighbour of radius 12 at distance 30 with a gap of 2 leaves 30 - 12 - 2 = 16.
                // A centre inside a neighbour gives a negative value at a gap of 0 or more, which
                // fails the trial.
                if (r >= minRadius && !isClearlyBeyond(center, other, r, gap))
                    r = std::min(r, length(center - other.center) - other.radius - gap);
            });
        if (!(room >= minRadius) || !(r >= minRadius)) {
            ++attempts;
            continue;
        }

        double rotation = 0;
        double radius = r;
        if (rotationMode == GeometricRotationMode::random) {
            rotation = randomRotation(generator);
        } else if (rotationMode == GeometricRotationMode::optimized && symmetry > 0) {
            // r keeps the circles around the shapes apart, but polygons leave room beside their
            // sides, so some angles allow more. The angles split one symmetry turn evenly: 0°, 15°
            // and so on to 75° for a square.
            for (int k = 0; k < kGeometricRotations; ++k) {
                const double angle = symmetry * k / kGeometricRotations;
                double grown = r;
                for (const double factor : kGrowthFactors) {
                    const double candidate = r * factor;
                    // With r = 20 and a bound of 25, the factors give 20, 22 and 24, then 27 is
                    // over, so grown becomes 25. That last value meets the neighbours in the
                    // overlap test after the loops.
                    if (candidate > bound) {
                        grown = std::max(grown, bound);
                        break;
                    }
                    if (overlapsNeighbour(collisionPolygon(element, center, candidate, angle), center, placed, grid))
                        break;
                    grown = candidate;
                }
                // Strictly greater, so equal gains keep the first angle and no gain keeps rotation
                // 0.
                if (grown > radius) {
                    radius = grown;
                    rotation = angle;
                }
            }
        }

        std::vector<Point> polygon = collisionPolygon(element, center, radius, rotation);
        if (overlapsNeighbour(polygon, center, placed, grid)) {
            ++attempts;
            continue;
        }
        // Comes before push_back, while size() is still the index the shape is about to get.
        grid.insert(center, placed.size());
        placed.push_back({center, radius, rotation, std::move(polygon)});
        attempts = 0;
    }
    return placed;
}

std::vector<PlacedShape> GeometricPackingEngine::filterByRadiusRank(std::vector<PlacedShape> shapes) const {
    if (!radiusRankRange || shapes.empty())
        return shapes;
    // Ranks are settled before the first move, since the callback reads radii out of shapes.
    const std::vector<bool> kept =
        keptByRadiusRank(shapes.size(), [&](std::size_t i) { return shapes[i].radius; }, *radiusRankRange);
    std::vector<PlacedShape> result;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (kept[i])
            result.push_back(std::move(shapes[i]));
    return result;
}

void GeometricPackingEngine::appendShapes(const std::vector<PlacedShape>& shapes, platform::Path& path) const {
    const ElementShape element = placedShape();
    for (const PlacedShape& shape : shapes) {
        if (shape.radius > 0)
            addElement(path, element, shape.center, shape.radius, shape.rotation);
        if (concentricRings < 1)
            continue;
        // Dividing by one more than the ring count keeps the innermost copy above 0: radius 40
        // with 3 rings allows a step of 10, giving 30, 20 and 10. A concentricStep of 4 gives 36,
        // 32 and 28.
        const double step = std::min(shape.radius / (concentricRings + 1), concentricStep);
        for (int k = 1; k <= concentricRings; ++k)
            if (const double radius = shape.radius - step * k; radius > 0)
                addElement(path, element, shape.center, radius, shape.rotation);
    }
}

}  // namespace penloom
