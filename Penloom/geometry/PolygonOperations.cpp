/*
 * Measures, cleans, cuts and tests polygons given as vertex lists whose last vertex joins the
 * first. Loops close the outline either through `edgeAt`, which wraps the index, or by starting
 * `previous` at the last vertex. `insetPolygon` chains most of the steps: it drops close vertices,
 * then spikes, reads the winding from the sign of the area, and cuts with one half-plane for each
 * edge.
 */
#include "Penloom/geometry/PolygonOperations.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>

namespace penloom {

using platform::Point;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kMinSquaredVertexSpacing = 0.01;
constexpr double kMinEdgeLength = 1e-9;
constexpr double kMinInsetArea = 1e-6;
constexpr double kSpikeCosine = -0.99;
constexpr double kMinCrossingSpan = 1e-12;

/// The edge that starts at vertex `index`.
Segment edgeAt(std::span<const Point> polygon, std::size_t index) {
    return {polygon[index], polygon[index + 1 == polygon.size() ? 0 : index + 1]};
}

/// The direction of an edge; none when it has no length.
std::optional<Point> unitDirection(const Segment& edge) {
    const double edgeLength = distance(edge.start, edge.end);
    if (!(edgeLength > 0))
        return std::nullopt;
    return (edge.end - edge.start) / edgeLength;
}

bool areApart(Point a, Point b) {
    return dot(b - a, b - a) >= kMinSquaredVertexSpacing;
}

// Compares the direction into the vertex with the one out of it. Going from (0,0) to (10,0) and
// back to (0,1) gives a cosine of about -0.995, a spike; back to (0,2) gives about -0.98, which
// stays.
bool isSpike(const Polygon& polygon, std::size_t index) {
    const auto [vertex, next] = edgeAt(polygon, index);
    const Point incoming = vertex - (index == 0 ? polygon.back() : polygon[index - 1]);
    const Point outgoing = next - vertex;
    const double incomingLength = length(incoming);
    const double outgoingLength = length(outgoing);
    return incomingLength > kMinEdgeLength && outgoingLength > kMinEdgeLength &&
           dot(incoming / incomingLength, outgoing / outgoingLength) < kSpikeCosine;
}

/// `clipPolygonToHalfPlane` into a buffer that the caller reuses.
void clipToHalfPlane(std::span<const Point> polygon, Point normal, double offset, Polygon& clipped) {
    // The buffer is emptied before the polygon is read, so the two must not share storage.
    clipped.clear();
    if (polygon.size() < 2)
        return;
    Point previous = polygon.back();
    double previousDepth = dot(normal, previous) - offset;
    for (const Point vertex : polygon) {
        const double depth = dot(normal, vertex) - offset;
        // An edge that changes sides adds its crossing before its end vertex, which keeps the
        // outline in order. Depths 3 then -1 give a span of 4 and a crossing 0.75 of the way
        // along.
        if ((depth >= 0 && previousDepth < 0) || (depth < 0 && previousDepth >= 0)) {
            const double span = previousDepth - depth;
            clipped.push_back(lerp(previous, vertex, std::abs(span) < kMinCrossingSpan ? 0 : previousDepth / span));
        }
        if (depth >= 0)
            clipped.push_back(vertex);
        previous = vertex;
        previousDepth = depth;
    }
}

struct Interval {
    double low = kInfinity;
    double high = -kInfinity;
};

Interval project(std::span<const Point> polygon, Point axis) {
    Interval interval;
    for (const Point vertex : polygon) {
        const double position = dot(vertex, axis);
        interval = {std::min(interval.low, position), std::max(interval.high, position)};
    }
    return interval;
}

/// Appends one side of the hull of sorted points, less the last point, with which the other side starts.
void appendHullChain(std::span<const Point> sortedPoints, Polygon& hull) {
    const std::size_t chainStart = hull.size();
    for (const Point point : sortedPoints) {
        // Counting from `chainStart` keeps this side from removing points of the side before it.
        while (hull.size() >= chainStart + 2) {
            const Point origin = hull[hull.size() - 2];
            // Only a strict turn keeps the middle point: (0,0), (1,0), (2,0) give 0, so (1,0)
            // goes, and repeated points go the same way.
            if (cross(hull.back() - origin, point - origin) > 0)
                break;
            hull.pop_back();
        }
        hull.push_back(point);
    }
    hull.pop_back();
}

}  // namespace

double signedPolygonArea(std::span<const Point> polygon) noexcept {
    double sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Segment edge = edgeAt(polygon, i);
        sum += cross(edge.start, edge.end);
    }
    return 0.5 * sum;
}

std::vector<Segment> polygonEdges(std::span<const Polygon> polygons) {
    std::vector<Segment> edges;
    for (const Polygon& polygon : polygons)
        for (std::size_t i = 0; i < polygon.size(); ++i)
            edges.push_back(edgeAt(polygon, i));
    return edges;
}

Point vertexMean(std::span<const Point> polygon) noexcept {
    if (polygon.empty())
        return {};
    return std::accumulate(polygon.begin(), polygon.end(), Point{}) / static_cast<double>(polygon.size());
}

Polygon scalePolygonAboutMean(Polygon polygon, double factor) {
    const Point mean = vertexMean(polygon);
    for (Point& vertex : polygon)
        vertex = lerp(mean, vertex, factor);
    return polygon;
}

Polygon cleanPolygon(std::span<const Point> polygon) {
    Polygon kept;
    kept.reserve(polygon.size());
    // Each vertex is measured against the last one kept, so tiny steps still add up: of x = 0,
    // 0.06 and 0.12 on a line, only 0.06 goes.
    for (const Point vertex : polygon)
        if (kept.empty() || areApart(kept.back(), vertex))
            kept.push_back(vertex);
    // The size test keeps a lone vertex from being compared with itself and dropped.
    if (kept.size() >= 2 && !areApart(kept.back(), kept.front()))
        kept.pop_back();
    return kept;
}

Polygon removePolygonSpikes(Polygon polygon) {
    // The first spike always goes first. A removal changes only its two neighbours, so the scan steps back instead of
    // starting over.
    for (std::size_t index = 0; polygon.size() > 2 && index < polygon.size();) {
        if (!isSpike(polygon, index)) {
            ++index;
            continue;
        }
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(index));
        // After the erase, `index` equal to the size means that the last vertex went, whose next
        // neighbour is vertex 0. Otherwise, removing vertex 3 resumes at 2, and the old vertex 4,
        // now at 3, follows.
        const bool touchesFirstVertex = index == 0 || index == polygon.size();
        index = touchesFirstVertex ? 0 : index - 1;
    }
    return polygon;
}

Polygon clipPolygonToHalfPlane(std::span<const Point> polygon, double a, double b, double c) {
    Polygon clipped;
    clipped.reserve(polygon.size() + 1);
    clipToHalfPlane(polygon, {a, b}, c, clipped);
    return clipped;
}

std::optional<Polygon> insetPolygon(std::span<const Point> polygon, double distance) {
    const Polygon outline = removePolygonSpikes(cleanPolygon(polygon));
    const double area = signedPolygonArea(outline);
    // The sign of a nearly zero area says little about the winding, and the inward side depends on
    // it.
    if (outline.size() < 3 || !(std::abs(area) > kMinInsetArea))
        return std::nullopt;
    const double orientation = area > 0 ? 1 : -1;

    Polygon inset = outline;
    Polygon clipped;
    for (std::size_t i = 0; i < outline.size() && inset.size() >= 3; ++i) {
        const Segment edge = edgeAt(outline, i);
        if (const auto direction = unitDirection(edge)) {
            // For the square from (0,0) to (10,10) with positive area and a distance of 2, the
            // edge along y = 0 gives inward (0,1) and offset 2, keeping y ≥ 2; the one along x =
            // 10 gives (-1,0) and 2 - 10 = -8, keeping x ≤ 8.
            const Point inward = Point{-direction->y, direction->x} * orientation;
            clipToHalfPlane(inset, inward, distance + dot(inward, edge.start), clipped);
            inset.swap(clipped);
        }
    }
    // A cut through a vertex can leave it twice, so the result is cleaned before its vertices are
    // counted.
    inset = cleanPolygon(inset);
    if (inset.size() < 3)
        return std::nullopt;
    return inset;
}

bool polygonContains(std::span<const Point> polygon, Point point) noexcept {
    if (polygon.size() < 3)
        return false;
    bool inside = false;
    Point previous = polygon.back();
    for (const Point vertex : polygon) {
        // Counts the edges that cross the point's height to its right. A level edge never passes
        // the first test, so the division never meets a zero height. The edge from (4,0) to (6,4)
        // crosses height 1 at x = 4.5.
        if ((point.y < vertex.y) != (point.y < previous.y) &&
            point.x < vertex.x + (point.y - vertex.y) * (previous.x - vertex.x) / (previous.y - vertex.y))
            inside = !inside;
        previous = vertex;
    }
    return inside;
}

double distanceToPolygonBoundary(std::span<const Point> polygon, Point point) noexcept {
    if (polygon.size() < 3)
        return 0;
    double nearest = kInfinity;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(point, edgeAt(polygon, i)));
    return nearest;
}

double distanceToPolygonEdges(std::span<const Point> polygon, Point point) noexcept {
    if (polygon.size() < 3)
        return 0;
    double nearest = kInfinity;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Segment edge = edgeAt(polygon, i);
        // The cross product with a unit direction is the signed depth inside the edge's line,
        // negative outside it.
        if (const auto direction = unitDirection(edge))
            nearest = std::min(nearest, cross(*direction, point - edge.start));
    }
    return nearest == kInfinity ? 0 : std::max(nearest, 0.0);
}

bool convexPolygonsOverlap(std::span<const Point> first, std::span<const Point> second, double margin) noexcept {
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto direction = unitDirection(edgeAt(first, i));
        if (!direction)
            continue;
        const Point axis{direction->y, -direction->x};
        const Interval a = project(first, axis);
        const Interval b = project(second, axis);
        // Grown shapes that just touch still overlap: [0,4] and [7,9] are apart at a margin of 1
        // (5 < 6) but not at 1.5.
        if (a.high + margin < b.low - margin || b.high + margin < a.low - margin)
            return false;
    }
    return true;
}

Polygon convexHull(std::vector<Point> points) {
    // Coordinates that are not numbers would break the ordering that the sort needs.
    std::erase_if(points, [](Point point) { return !point.isFinite(); });
    if (points.size() < 3)
        return points;
    std::ranges::sort(points, [](Point a, Point b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });

    Polygon hull;
    hull.reserve(points.size() + 1);
    appendHullChain(points, hull);
    // Walking backwards builds the other side, from the point that the first side left out. Points
    // all on one line end up as its two ends.
    std::ranges::reverse(points);
    appendHullChain(points, hull);
    return hull;
}

}  // namespace penloom
