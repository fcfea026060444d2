#include "Penloom/engines/tilings/TileOffset.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace penloom::TileOffset {
namespace {

using platform::Point;

/// Integer units per point of the polygon library, about the tile's own centre: a billionth of a point, far below
/// what a pen draws, with room for a tile a million points wide. Larger tiles get coarser units.
constexpr double kScale = 4294967296.0;
/// The largest integer coordinate given to the library, well within its range.
constexpr double kLargestUnit = 1e18;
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

/// An edge of the shrinking outline: its line at distance t inside the tile is the points x with
/// dot(x, normal) = offset + t.
struct Front {
    Point normal;  ///< Into the tile.
    Point along;   ///< The edge's direction.
    double offset = 0;
};

/// Where the lines of two edges meet at distance t: at + t × drift. False when they run parallel.
bool meeting(const Front& a, const Front& b, Point& at, Point& drift) {
    const double det = cross(a.normal, b.normal);
    if (std::abs(det) < 1e-12)
        return false;
    // Solve dot(x, a.normal) = c, dot(x, b.normal) = e by Cramer's rule.
    const auto solve = [&](double c, double e) {
        return Point{(c * b.normal.y - e * a.normal.y) / det, (a.normal.x * e - b.normal.x * c) / det};
    };
    at = solve(a.offset, b.offset);
    drift = solve(1, 1);
    return true;
}

/// The outline at `distance` inside the tile, found by moving every edge in at the same pace and dropping each edge
/// as it shrinks to nothing: exact as long as no part of the outline runs into another, which the result's
/// crossing itself tells. Sharp notches are squared off by an edge of their own across the notch. None when the
/// outline pinches, runs parallel to itself, or crosses itself.
std::optional<TilePolygon> shrunkOutline(const TilePolygon& polygon, double distance, bool counterClockwise) {
    const std::size_t n = polygon.size();
    const double sense = counterClockwise ? 1 : -1;
    const auto frontOf = [&](Point through, Point along) {
        const Point normal = counterClockwise ? Point{-along.y, along.x} : Point{along.y, -along.x};
        return Front{normal, along, dot(through, normal)};
    };
    std::vector<Front> fronts;
    fronts.reserve(n + n / 2);
    bool notched = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Point v = polygon[i];
        const Point step = polygon[(i + 1) % n] - v;
        const Point along = step / length(step);
        if (!fronts.empty()) {
            const Front& previous = fronts.back();
            const double turn = sense * cross(previous.along, along);
            const Front next = frontOf(v, along);
            if (std::abs(turn) < 1e-12) {
                if (dot(previous.along, along) < 0)
                    return std::nullopt;
                continue;  // straight on: one edge
            }
            if (turn < 0) {
                notched = true;
                if (1 + dot(previous.normal, next.normal) < 2 / (kMiterLimit * kMiterLimit)) {
                    const Point across = previous.normal + next.normal;
                    fronts.push_back(frontOf(v, Point{across.y, -across.x} * (sense / length(across))));
                }
            }
        }
        fronts.push_back(frontOf(v, along));
    }
    // The first corner joins the last edge to the first.
    {
        const Front& last = fronts.back();
        const Front& first = fronts.front();
        const double turn = sense * cross(last.along, first.along);
        if (std::abs(turn) < 1e-12) {
            if (dot(last.along, first.along) < 0)
                return std::nullopt;
            fronts.pop_back();
        } else if (turn < 0) {
            notched = true;
            if (1 + dot(last.normal, first.normal) < 2 / (kMiterLimit * kMiterLimit)) {
                const Point across = last.normal + first.normal;
                fronts.push_back(frontOf(polygon.front(), Point{across.y, -across.x} * (sense / length(across))));
            }
        }
    }
    // Corner k joins fronts k − 1 and k; edge k runs from corner k to corner k + 1.
    std::vector<Point> at, drift;
    for (;;) {
        const std::size_t m = fronts.size();
        // All gone: a convex tile cannot have come apart first; a notched one may have, which the library tells.
        if (m < 3)
            return notched ? std::nullopt : std::optional(TilePolygon{});
        at.resize(m);
        drift.resize(m);
        for (std::size_t k = 0; k < m; ++k)
            if (!meeting(fronts[(k + m - 1) % m], fronts[k], at[k], drift[k]))
                return std::nullopt;
        double soonest = distance;
        std::size_t vanishing = m;
        for (std::size_t k = 0; k < m; ++k) {
            const Point& along = fronts[k].along;
            const double span = dot(at[(k + 1) % m] - at[k], along);
            const double rate = dot(drift[(k + 1) % m] - drift[k], along);
            if (rate < 0 && -span / rate < soonest) {
                soonest = -span / rate;
                vanishing = k;
            }
        }
        if (vanishing == m)
            break;
        fronts.erase(fronts.begin() + static_cast<std::ptrdiff_t>(vanishing));
    }
    TilePolygon result;
    result.reserve(fronts.size());
    for (std::size_t k = 0; k < at.size(); ++k)
        result.push_back(at[k] + drift[k] * distance);
    // A notch may reach across the tile; without one the outline shrinks as a convex tile does.
    if (notched && (result.size() > kMostCheckedCorners || !isSimple(result)))
        return std::nullopt;
    if ((TessellationGeometry::doubleSignedArea(result) > 0) != counterClockwise)
        return std::nullopt;
    return result;
}

/// The library's grid about a tile: its units per point and its origin.
struct Grid {
    Point origin;
    double scale = kScale;
};

/// The grid about the box centre of the polygon, coarse enough for its corners; none for a corner that is not finite.
std::optional<Grid> gridOf(const TilePolygon& polygon) {
    const auto [minX, maxX] = std::ranges::minmax(polygon, {}, &Point::x);
    const auto [minY, maxY] = std::ranges::minmax(polygon, {}, &Point::y);
    const double reach = std::max(maxX.x - minX.x, maxY.y - minY.y) + 2;
    if (!std::isfinite(reach))
        return std::nullopt;
    return Grid{{(minX.x + maxX.x) / 2, (minY.y + maxY.y) / 2}, std::min(kScale, kLargestUnit / reach)};
}

ClipperLib::Path scaled(const TilePolygon& polygon, const Grid& grid) {
    ClipperLib::Path path;
    path.reserve(polygon.size());
    for (const Point p : polygon)
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround((p.x - grid.origin.x) * grid.scale)),
                          static_cast<ClipperLib::cInt>(std::llround((p.y - grid.origin.y) * grid.scale)));
    return path;
}

/// The library's polygons back in points, each turning as `counterClockwise` says, none of fewer than 3 corners.
std::vector<TilePolygon> unscaled(ClipperLib::Paths paths, const Grid& grid, bool counterClockwise,
                                  const platform::Rect* within) {
    // Corners that stray from the line of their neighbours by less than the least size are left out.
    ClipperLib::CleanPolygons(paths, 2 * kLeastSize * grid.scale);
    std::vector<TilePolygon> result;
    for (const ClipperLib::Path& path : paths) {
        if (path.size() < 3)
            continue;
        TilePolygon polygon;
        polygon.reserve(path.size());
        for (const ClipperLib::IntPoint& p : path) {
            Point point{grid.origin.x + static_cast<double>(p.X) / grid.scale,
                        grid.origin.y + static_cast<double>(p.Y) / grid.scale};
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
    // No circle wider than twice the area over the perimeter fits in a convex tile: a band that wide takes it all.
    if (TessellationGeometry::isConvex(tile)) {
        double perimeter = 0;
        for (std::size_t i = 0; i < tile.size(); ++i)
            perimeter += length(tile[(i + 1) % tile.size()] - tile[i]);
        if (distance >= std::abs(area) / perimeter)
            return {};
    }
    if (std::optional<TilePolygon> shrunk = shrunkOutline(tile, distance, counterClockwise))
        return drawable({std::move(*shrunk)});
    const std::optional<Grid> grid = gridOf(tile);
    // A band wider than half the tile's box leaves nothing, and its offset would leave the grid.
    if (!grid || distance * grid->scale >= kLargestUnit / 2)
        return {};
    ClipperLib::ClipperOffset offset(kMiterLimit);
    offset.AddPath(scaled(tile, *grid), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths shrunk;
    offset.Execute(shrunk, -(distance * grid->scale + kRoundingSlack));
    // Pieces that only touch at a corner come apart.
    ClipperLib::Clipper simple;
    simple.StrictlySimple(true);
    simple.AddPaths(shrunk, ClipperLib::ptSubject, true);
    ClipperLib::Paths pieces;
    simple.Execute(ClipperLib::ctUnion, pieces, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return drawable(unscaled(pieces, *grid, counterClockwise, nullptr));
}

std::size_t InsetCache::ShapeHash::operator()(const std::vector<std::int64_t>& key) const noexcept {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::int64_t value : key)
        hash = (hash ^ static_cast<std::uint64_t>(value)) * 0x100000001b3ULL;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

std::vector<TilePolygon> InsetCache::inset(const TilePolygon& polygon) {
    if (polygon.size() < 3 || TessellationGeometry::isConvex(polygon))
        return TileOffset::inset(polygon, distance_);
    const Point origin = polygon.front();
    key_.clear();
    for (const Point p : polygon) {
        const double x = std::round((p.x - origin.x) / kGrain), y = std::round((p.y - origin.y) / kGrain);
        // A shape too large for the grid is inset as it is.
        if (!(std::abs(x) < 1e15 && std::abs(y) < 1e15))
            return TileOffset::inset(polygon, distance_);
        key_.push_back(static_cast<std::int64_t>(x));
        key_.push_back(static_cast<std::int64_t>(y));
    }
    auto found = insets_.find(key_);
    if (found == insets_.end()) {
        TilePolygon shape;
        shape.reserve(polygon.size());
        for (std::size_t i = 0; i < key_.size(); i += 2)
            shape.push_back({static_cast<double>(key_[i]) * kGrain, static_cast<double>(key_[i + 1]) * kGrain});
        found = insets_.emplace(key_, TileOffset::inset(shape, distance_ + 2 * kGrain)).first;
    }
    std::vector<TilePolygon> pieces = found->second;
    for (TilePolygon& piece : pieces)
        for (Point& p : piece)
            p += origin;
    return pieces;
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
    const std::optional<Grid> grid = gridOf(polygon);
    if (!grid)
        return {};
    const TilePolygon corners{{box.minX(), box.minY()}, {box.maxX(), box.minY()}, {box.maxX(), box.maxY()},
                              {box.minX(), box.maxY()}};
    ClipperLib::Clipper clipper;
    clipper.StrictlySimple(true);
    clipper.AddPath(scaled(polygon, *grid), ClipperLib::ptSubject, true);
    clipper.AddPath(scaled(corners, *grid), ClipperLib::ptClip, true);
    ClipperLib::Paths pieces;
    clipper.Execute(ClipperLib::ctIntersection, pieces, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return drawable(unscaled(pieces, *grid, TessellationGeometry::doubleSignedArea(polygon) > 0, &rect));
}

}  // namespace penloom::TileOffset
