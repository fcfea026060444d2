#include "Penloom/engines/tilings/CubeWeaveTessellation.h"

#include "Penloom/engines/tilings/TilingLattice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>

namespace penloom::CubeWeaveTessellation {
namespace {

using platform::Point;
using Segment = std::pair<Point, Point>;

constexpr std::array<Point, 6> kUnitHexagon{{{0, -0.4330127018922193},
                                             {0.375, -0.21650635094610965},
                                             {0.375, 0.21650635094610965},
                                             {0, 0.4330127018922193},
                                             {-0.375, 0.21650635094610965},
                                             {-0.375, -0.21650635094610965}}};
constexpr std::array<int, 6> kCornerOrder{0, 2, 4, 1, 3, 5};

struct Occluder {
    TilePolygon polygon;
    double minX, maxX, minY, maxY;
};

bool isOnBoundary(Point m, const TilePolygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const Point ab = b - a;
        const double lengthSquared = dot(ab, ab);
        const double s = lengthSquared > 0 ? std::clamp(dot(m - a, ab) / lengthSquared, 0.0, 1.0) : 0;
        const Point nearest = a + s * ab;
        if (dot(m - nearest, m - nearest) < 1e-6)
            return true;
    }
    return false;
}

bool isInside(Point m, const TilePolygon& polygon) {
    bool inside = false;
    Point prev = polygon.back();
    for (const Point cur : polygon) {
        if ((m.y < cur.y) != (m.y < prev.y) && m.x < cur.x + (m.y - cur.y) * (prev.x - cur.x) / (prev.y - cur.y))
            inside = !inside;
        prev = cur;
    }
    return inside;
}

/// The part of the segment inside the rectangle (Liang–Barsky), or none.
std::optional<Segment> clipSegment(Segment segment, const platform::Rect& rect) {
    const Point d = segment.second - segment.first;
    double t0 = 0, t1 = 1;
    const std::array<std::pair<double, double>, 4> sides{{{-d.x, segment.first.x - rect.minX()},
                                                          {d.x, rect.maxX() - segment.first.x},
                                                          {-d.y, segment.first.y - rect.minY()},
                                                          {d.y, rect.maxY() - segment.first.y}}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return std::nullopt;
    }
    return Segment{segment.first + t0 * d, segment.first + t1 * d};
}

}  // namespace

std::vector<Segment> visibleParts(Point p0, Point p1, const TilePolygon& polygon) {
    const Point d = p1 - p0;
    std::vector<double> ts{0, 1};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], e = polygon[(i + 1) % polygon.size()] - a;
        const double den = d.x * e.y - d.y * e.x;
        if (std::abs(den) < 1e-12)
            continue;
        const double t = ((a.x - p0.x) * e.y - (a.y - p0.y) * e.x) / den;
        const double u = (d.y * (a.x - p0.x) - d.x * (a.y - p0.y)) / den;
        if (t > 1e-9 && t < 0.999999999 && u >= -1e-9 && u <= 1.000000001)
            ts.push_back(t);
    }
    std::ranges::sort(ts);
    std::vector<Segment> parts;
    for (std::size_t k = 0; k + 1 < ts.size(); ++k) {
        const double ta = ts[k], tb = ts[k + 1];
        if (!(tb - ta >= 1e-9))
            continue;
        const Point m = p0 + d * ((ta + tb) / 2);
        if (polygon.size() >= 3 && isInside(m, polygon) && !isOnBoundary(m, polygon))
            continue;
        parts.emplace_back(p0 + d * ta, p0 + d * tb);
    }
    return parts;
}

std::vector<std::vector<Piece>> pieces(const platform::Rect& rect, double t) {
    const std::int64_t cols = tiling::cellCount(std::abs(rect.width) / (0.75 * t)) + 4;
    const std::int64_t rows = tiling::cellCount(std::abs(rect.height) / (0.8660254037844386 * t)) + 4;
    std::vector<std::vector<Piece>> result;
    result.reserve(static_cast<std::size_t>(rows));
    for (std::int64_t r = 0; r < rows; ++r) {
        const double o = 2 * 0.4330127018922193 * double(r - rows / 2);
        std::vector<Piece> row;
        for (std::int64_t c = 0; c < cols; ++c) {
            const std::int64_t q = c - cols / 2;
            const Point C{rect.midX() + 0.75 * t * double(q),
                          rect.midY() + t * (o + (q % 2 != 0 ? 0 : 0.4330127018922193))};
            std::array<Point, 6> h;
            for (int k = 0; k < 6; ++k)
                h[k] = C + 1.2 * t * kUnitHexagon[k];
            for (int index = 0; index < 6; ++index) {
                const int k = kCornerOrder[index];
                const Point P = h[k], A = h[(k + 5) % 6], B = h[(k + 1) % 6];
                const Point Z = C + 0.2 * (P - C);
                row.push_back({{P + 0.3 * (A - P), P, Z, Z + 0.3 * (A - C)}, false});
                row.push_back({{P, P + 0.3 * (B - P), Z + 0.3 * (B - C), Z}, false});
                if (k == 4) {
                    std::array<Point, 6> g;
                    for (int j = 0; j < 6; ++j)
                        g[j] = C + 0.7 * (h[j] - C);
                    row.push_back({{g[1], g[2], g[3], C}, true});
                    row.push_back({{g[3], g[4], g[5], C}, true});
                    row.push_back({{g[5], g[0], g[1], C}, true});
                }
            }
        }
        result.push_back(std::move(row));
    }
    return result;
}

platform::Path path(const platform::Rect& rect, const platform::Rect& area, double t, double rotation,
                    const platform::CancellationToken& cancellation) {
    platform::Path path;
    if (!(t > 0) || !(rect.width > 0) || !(rect.height > 0))
        return path;
    const Point centre = rect.center();
    const double cosine = std::cos(rotation), sine = std::sin(rotation);
    std::deque<Occluder> occluders;
    std::deque<std::size_t> window;
    std::vector<Segment> segments, next;
    for (const std::vector<Piece>& row : pieces(area, t)) {
        if (cancellation.isCancelled())
            return path;
        while (window.size() >= 3) {
            occluders.erase(occluders.begin(), occluders.begin() + static_cast<std::ptrdiff_t>(window.front()));
            window.pop_front();
        }
        const std::size_t before = occluders.size();
        for (const Piece& piece : row) {
            const std::size_t n = piece.vertices.size();
            if (n < 3)
                continue;
            TilePolygon turned;
            turned.reserve(n);
            for (const Point v : piece.vertices)
                turned.push_back({centre.x + cosine * (v.x - centre.x) - sine * (v.y - centre.y),
                                  centre.y + sine * (v.x - centre.x) + cosine * (v.y - centre.y)});
            for (std::size_t k = piece.drawsOuterCap ? 0 : 1; k < n; ++k) {
                const Point a = turned[k], b = turned[(k + 1) % n];
                segments.assign({{a, b}});
                const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
                const double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
                for (const Occluder& occluder : occluders) {
                    if (maxX < occluder.minX || occluder.maxX < minX || maxY < occluder.minY || occluder.maxY < minY)
                        continue;
                    next.clear();
                    for (const auto& [from, to] : segments)
                        for (const Segment& part : visibleParts(from, to, occluder.polygon))
                            next.push_back(part);
                    std::swap(segments, next);
                    if (segments.empty())
                        break;
                }
                for (const Segment& segment : segments)
                    if (const auto inside = clipSegment(segment, rect)) {
                        path.moveTo(inside->first);
                        path.lineTo(inside->second);
                    }
            }
            const auto [lowX, highX] = std::ranges::minmax(turned, {}, &Point::x);
            const auto [lowY, highY] = std::ranges::minmax(turned, {}, &Point::y);
            occluders.push_back({std::move(turned), lowX.x, highX.x, lowY.y, highY.y});
        }
        window.push_back(occluders.size() - before);
    }
    return path;
}

}  // namespace penloom::CubeWeaveTessellation
