#include "Penloom/engines/tilings/TileOffset.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace penloom::TileOffset {
namespace {

using platform::Point;

/// Integer units per point of the polygon library, about the tile's own centre: a billionth of a point, far below
/// what a pen draws, with room for a tile a million points wide.
constexpr double kScale = 4294967296.0;
/// The band given up in integer units beyond the distance asked for, so that rounding to the grid never brings
/// neighbouring pieces closer than twice the distance.
constexpr double kRoundingSlack = 4;
/// The most corners whose inset is checked for self-crossing by hand; larger tiles go to the polygon library.
constexpr std::size_t kMostCheckedCorners = 96;

/// The polygon without corners that repeat the one before.
TilePolygon withoutRepeats(const TilePolygon& polygon) {
    TilePolygon result;
    result.reserve(polygon.size());
    for (const Point p : polygon)
        if (result.empty() || distance(result.back(), p) > kLeastSize)
            result.push_back(p);
    while (result.size() > 1 && distance(result.back(), result.front()) <= kLeastSize)
        result.pop_back();
    return result;
}

/// Whether the closed polygon neither crosses nor touches itself, nor doubles back along an edge.
bool isSimple(const TilePolygon& polygon) {
    const std::size_t n = polygon.size();
    const auto side = [](Point o, Point a, Point b) { return cross(a - o, b - o); };
    const auto within = [](Point p, Point a, Point b) {
        return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
               p.y <= std::max(a.y, b.y);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % n], c = polygon[(i + 2) % n];
        if (side(a, b, c) == 0 && dot(b - a, c - b) <= 0)
            return false;
        const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
        const double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            const Point p = polygon[j], q = polygon[(j + 1) % n];
            if (std::max(p.x, q.x) < minX || std::min(p.x, q.x) > maxX || std::max(p.y, q.y) < minY ||
                std::min(p.y, q.y) > maxY)
                continue;
            const double d1 = side(a, b, p), d2 = side(a, b, q), d3 = side(p, q, a), d4 = side(p, q, b);
            if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
                return false;
            if ((d1 == 0 && within(p, a, b)) || (d2 == 0 && within(q, a, b)) || (d3 == 0 && within(a, p, q)) ||
                (d4 == 0 && within(b, p, q)))
                return false;
        }
    }
    return true;
}

/// The edges moved in with their corners joined, when that outline is the inset: it keeps every edge's direction
/// and neither crosses nor touches itself. None when the band swallows an edge or pinches the tile.
std::optional<TilePolygon> movedEdges(const TilePolygon& polygon, double distance, bool counterClockwise) {
    const std::size_t n = polygon.size();
    std::vector<Point> along(n), normal(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point step = polygon[(i + 1) % n] - polygon[i];
        along[i] = step / length(step);
        normal[i] = counterClockwise ? Point{-along[i].y, along[i].x} : Point{along[i].y, -along[i].x};
    }
    const double sense = counterClockwise ? 1 : -1;
    // firstOf[i] is the first point of corner i's join; the edge from corner i starts at its last point.
    TilePolygon result;
    result.reserve(n + n / 2);
    std::vector<std::size_t> firstOf(n + 1);
    bool notched = false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t previous = (i + n - 1) % n;
        const Point v = polygon[i], a = normal[previous], b = normal[i];
        const double turn = sense * cross(along[previous], along[i]);
        const double r = 1 + dot(a, b);
        firstOf[i] = result.size();
        if (std::abs(turn) < 1e-12) {
            if (dot(along[previous], along[i]) < 0)
                return std::nullopt;  // a spike of no width: the library decides what is left
            result.push_back(v + distance * b);
        } else if (turn > 0 || r >= 2 / (kMiterLimit * kMiterLimit)) {
            notched = notched || turn < 0;
            if (r < 1e-12)
                return std::nullopt;
            result.push_back(v + (a + b) * (distance / r));
        } else {
            notched = true;
            const double t = std::tan(std::atan2(std::abs(cross(a, b)), dot(a, b)) / 4);
            result.push_back(v + distance * a + distance * t * along[previous]);
            result.push_back(v + distance * b - distance * t * along[i]);
        }
    }
    firstOf[n] = result.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point from = result[firstOf[i + 1] - 1], to = result[firstOf[i + 1] % result.size()];
        if (dot(to - from, along[i]) <= 0)
            return std::nullopt;
    }
    // With every edge kept, the inset of a convex tile is convex; a notch may reach across the tile.
    if (notched && (result.size() > kMostCheckedCorners || !isSimple(result)))
        return std::nullopt;
    if ((TessellationGeometry::doubleSignedArea(result) > 0) != counterClockwise)
        return std::nullopt;
    return result;
}

ClipperLib::Path scaled(const TilePolygon& polygon, Point origin) {
    ClipperLib::Path path;
    path.reserve(polygon.size());
    for (const Point p : polygon)
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround((p.x - origin.x) * kScale)),
                          static_cast<ClipperLib::cInt>(std::llround((p.y - origin.y) * kScale)));
    return path;
}

/// The library's polygons back in points, each turning as `counterClockwise` says, none of fewer than 3 corners.
std::vector<TilePolygon> unscaled(const ClipperLib::Paths& paths, Point origin, bool counterClockwise,
                                  const platform::Rect* within) {
    std::vector<TilePolygon> result;
    for (const ClipperLib::Path& path : paths) {
        if (path.size() < 3)
            continue;
        TilePolygon polygon;
        polygon.reserve(path.size());
        for (const ClipperLib::IntPoint& p : path) {
            Point point{origin.x + static_cast<double>(p.X) / kScale, origin.y + static_cast<double>(p.Y) / kScale};
            if (within != nullptr)
                point = {std::clamp(point.x, within->minX(), within->maxX()),
                         std::clamp(point.y, within->minY(), within->maxY())};
            polygon.push_back(point);
        }
        if ((TessellationGeometry::doubleSignedArea(polygon) > 0) != counterClockwise)
            std::ranges::reverse(polygon);
        result.push_back(std::move(polygon));
    }
    return result;
}

Point boxCentre(const TilePolygon& polygon) {
    const auto [minX, maxX] = std::ranges::minmax(polygon, {}, &Point::x);
    const auto [minY, maxY] = std::ranges::minmax(polygon, {}, &Point::y);
    return {(minX.x + maxX.x) / 2, (minY.y + maxY.y) / 2};
}

/// Whether the polygon is too narrow to draw: so small, or so thin, that its outline runs back over itself.
bool isSliver(const TilePolygon& polygon) {
    if (polygon.size() < 3)
        return true;
    double perimeter = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        perimeter += distance(polygon[i], polygon[(i + 1) % polygon.size()]);
    return std::abs(TessellationGeometry::doubleSignedArea(polygon)) <= kLeastSize * perimeter;
}

/// The pieces without repeated corners, those too narrow to draw left out.
std::vector<TilePolygon> drawable(std::vector<TilePolygon> pieces) {
    for (TilePolygon& piece : pieces)
        piece = withoutRepeats(piece);
    std::erase_if(pieces, isSliver);
    return pieces;
}

}  // namespace

std::vector<TilePolygon> inset(const TilePolygon& polygon, double distance) {
    const TilePolygon tile = withoutRepeats(polygon);
    if (tile.size() < 3)
        return {};
    const double area = TessellationGeometry::doubleSignedArea(tile);
    if (area == 0)
        return {};
    const bool counterClockwise = area > 0;
    if (!(distance > 0))
        return {tile};
    if (std::optional<TilePolygon> moved = movedEdges(tile, distance, counterClockwise))
        return drawable({std::move(*moved)});
    const Point origin = boxCentre(tile);
    ClipperLib::ClipperOffset offset(kMiterLimit);
    offset.AddPath(scaled(tile, origin), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths shrunk;
    offset.Execute(shrunk, -(distance * kScale + kRoundingSlack));
    // Pieces that only touch at a corner come apart.
    ClipperLib::Clipper simple;
    simple.StrictlySimple(true);
    simple.AddPaths(shrunk, ClipperLib::ptSubject, true);
    ClipperLib::Paths pieces;
    simple.Execute(ClipperLib::ctUnion, pieces, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return drawable(unscaled(pieces, origin, counterClockwise, nullptr));
}

std::vector<TilePolygon> cut(const TilePolygon& polygon, const platform::Rect& rect) {
    if (polygon.size() < 3)
        return {};
    const double minX = rect.minX(), maxX = rect.maxX(), minY = rect.minY(), maxY = rect.maxY();
    if (std::ranges::all_of(polygon, [&](Point p) { return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY; }))
        return {polygon};
    const auto [lowX, highX] = std::ranges::minmax(polygon, {}, &Point::x);
    const auto [lowY, highY] = std::ranges::minmax(polygon, {}, &Point::y);
    if (highX.x < minX || lowX.x > maxX || highY.y < minY || lowY.y > maxY)
        return {};
    if (TessellationGeometry::isConvex(polygon)) {
        // A convex tile's cut is one convex piece.
        return drawable({TessellationGeometry::clip(polygon, rect)});
    }
    // The rectangle only matters about the tile: cut to their common box, the numbers stay small.
    const platform::Rect box = platform::Rect::spanning({std::max(lowX.x - 1, minX), std::max(lowY.y - 1, minY)},
                                                        {std::min(highX.x + 1, maxX), std::min(highY.y + 1, maxY)});
    const Point origin = boxCentre(polygon);
    const TilePolygon corners{{box.minX(), box.minY()}, {box.maxX(), box.minY()}, {box.maxX(), box.maxY()},
                              {box.minX(), box.maxY()}};
    ClipperLib::Clipper clipper;
    clipper.StrictlySimple(true);
    clipper.AddPath(scaled(polygon, origin), ClipperLib::ptSubject, true);
    clipper.AddPath(scaled(corners, origin), ClipperLib::ptClip, true);
    ClipperLib::Paths pieces;
    clipper.Execute(ClipperLib::ctIntersection, pieces, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return drawable(unscaled(pieces, origin, TessellationGeometry::doubleSignedArea(polygon) > 0, &rect));
}

}  // namespace penloom::TileOffset
