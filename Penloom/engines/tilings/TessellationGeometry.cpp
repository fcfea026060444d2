/*
 * Works on one tile outline at a time: tests its shape, pulls it inward, measures its signed area
 * and cuts it to a rectangle. The functions keep no state and return new outlines, leaving the
 * input as it was. Edge i runs from vertex i to the next, wrapping round at the end. The edge
 * inset takes the inner side from the sign of the area and keeps the vertex numbering, so that the
 * orientation check can compare inset and original edge by edge.
 */
#include "Penloom/engines/tilings/TessellationGeometry.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace penloom::TessellationGeometry {

using platform::Point;

bool isConvex(const TilePolygon& polygon) {
    const std::size_t n = polygon.size();
    if (n < 3)
        return true;
    int sign = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const Point a = polygon[k], b = polygon[(k + 1) % n], c = polygon[(k + 2) % n];
        const double z = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // A straight run or a repeated vertex gives a cross product near zero, whose sign is only
        // rounding noise.
        if (std::abs(z) < 1e-12)
            continue;
        const int current = z > 0 ? 1 : -1;
        if (sign == 0)
            sign = current;
        else if (current != sign)
            return false;
    }
    return true;
}

TilePolygon shrinkTowardCentroid(const TilePolygon& polygon, double distance) {
    if (polygon.empty())
        return {};
    Point c;
    for (const Point v : polygon)
        c += v;
    c = c / double(polygon.size());
    TilePolygon result;
    result.reserve(polygon.size());
    for (const Point v : polygon) {
        const double d = length(v - c);
        // With d = 10 and distance = 4 the vertex keeps 0.6 of its radius. A distance of d or more
        // lands on c, which also keeps a vertex already at c from dividing by zero.
        result.push_back(distance < d ? c + (v - c) * ((d - distance) / d) : c);
    }
    return result;
}

// Shoelace sum: the square (0,0), (4,0), (4,4), (0,4) gives 0 + 16 + 16 + 0 = 32, and −32 in
// reverse order.
double doubleSignedArea(const TilePolygon& polygon) {
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area;
}

TilePolygon insetByEdges(const TilePolygon& polygon, double distance) {
    const std::size_t n = polygon.size();
    if (n == 0)
        return {};
    const bool counterClockwise = doubleSignedArea(polygon) > 0;
    std::vector<std::pair<Point, Point>> edges;
    edges.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point p = polygon[i], q = polygon[(i + 1) % n];
        const double dx = q.x - p.x, dy = q.y - p.y;
        const double len = std::sqrt(dx * dx + dy * dy);
        if (len > 1e-9) {
            const Point normal = counterClockwise ? Point{-dy / len, dx / len} : Point{dy / len, -dx / len};
            edges.emplace_back(p + distance * normal, q + distance * normal);
        } else {
            // An edge this short has no usable normal, but it still takes its slot so that edge i
            // stays at index i for the loop below.
            edges.emplace_back(p, q);
        }
    }
    TilePolygon result;
    result.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& [eStart, eEnd] = edges[(i + n - 1) % n];
        const auto& [fStart, fEnd] = edges[i];
        const Point de = eEnd - eStart, df = fEnd - fStart;
        const double den = de.x * df.y - de.y * df.x;
        // Neighbouring edges in one straight line stay in line once moved, so the start of the
        // second is already the corner; dividing by den would fail here.
        if (std::abs(den) < 1e-9) {
            result.push_back(fStart);
            continue;
        }
        // The crossing is of whole lines, so t passes 1 at a reflex corner. For the 4 by 4 square
        // moved by 1, corner 0 has t = 12 / 16 and lands on (1,1).
        const double t = ((fStart.x - eStart.x) * df.y - (fStart.y - eStart.y) * df.x) / den;
        result.push_back(eStart + t * de);
    }
    return result;
}

bool keepsOrientation(const TilePolygon& original, const TilePolygon& inset) {
    if (original.size() != inset.size())
        return false;
    const double before = doubleSignedArea(original);
    const double after = doubleSignedArea(inset);
    if ((before > 0) != (after > 0) || after == 0)
        return false;
    const std::size_t n = original.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point was = original[(i + 1) % n] - original[i];
        if (dot(was, was) <= 1e-18)
            continue;
        // The area alone misses an inset that has passed through itself: the 4 by 4 square moved
        // by 3 still has a positive area, but its first edge turns from (4,0) to (−2,0). An edge
        // shrunk to a point passes.
        if (dot(was, inset[(i + 1) % n] - inset[i]) < 0)
            return false;
    }
    return true;
}

TilePolygon clip(const TilePolygon& polygon, const platform::Rect& rect) {
    struct Side {
        std::function<bool(Point)> inside;
        std::function<Point(Point, Point)> crossing;
    };
    const double minX = rect.minX(), maxX = rect.maxX(), minY = rect.minY(), maxY = rect.maxY();
    // Each side keeps a polygon that lies inside it as it is.
    if (std::ranges::all_of(polygon, [&](Point p) { return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY; }))
        return polygon;
    const auto atX = [](double x) {
        // Called only for points on opposite sides of the line, so b.x − a.x is never zero. x is
        // returned exactly, so the new point counts as inside when tested against the same side.
        return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto atY = [](double y) {
        return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    const Side sides[] = {
        {[minX](Point p) { return minX <= p.x; }, atX(minX)},
        {[maxX](Point p) { return p.x <= maxX; }, atX(maxX)},
        {[minY](Point p) { return minY <= p.y; }, atY(minY)},
        {[maxY](Point p) { return p.y <= maxY; }, atY(maxY)},
    };
    TilePolygon current = polygon;
    TilePolygon next;
    for (const Side& side : sides) {
        // An earlier side may have removed everything, and back() needs at least one point.
        if (current.empty())
            return {};
        next.clear();
        Point previous = current.back();
        for (const Point point : current) {
            const bool in = side.inside(point);
            if (in) {
                // The entry crossing goes in before the point itself, which keeps the outline in
                // order.
                if (!side.inside(previous))
                    next.push_back(side.crossing(previous, point));
                next.push_back(point);
            } else if (side.inside(previous)) {
                next.push_back(side.crossing(previous, point));
            }
            previous = point;
        }
        std::swap(current, next);
    }
    return current;
}

}  // namespace penloom::TessellationGeometry
