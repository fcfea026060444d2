/*
 * Builds aperiodic tilings around a rectangle's centre in two ways. `penroseP3`, `chair` and
 * `pinwheel` start from a few large shapes and split every one again at each level, while
 * `ammannBeenker` computes each tile directly from a crossing of two grid lines. The substitutions
 * first scale the starting shapes up by what the levels will take away, so that depth adds tiles
 * without shrinking them below `t`. The order of a shape's points says where it is cut next, so
 * each split must emit its pieces in that same order.
 */
#include "Penloom/engines/tilings/AperiodicTessellationGenerator.h"

#include "Penloom/engines/tilings/PointKey.h"
#include "Penloom/engines/tilings/TilingLattice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace penloom::AperiodicTessellationGenerator {
namespace {

using platform::Point;
using tiling::dir;
using Shape = RobinsonTriangle::Shape;

constexpr double kPhi = 1.618033988749895;

/// Lists in the order in which their keys were first met.
class EdgeGroups {
public:
    void add(const EdgeKey& key, const RobinsonTriangle& triangle) {
        // The value offered is the size before growth, which is the position of the list appended
        // just below; for a key already present, `try_emplace` keeps the stored position.
        const auto [found, added] = index_.try_emplace(key, groups_.size());
        if (added)
            groups_.emplace_back();
        groups_[found->second].push_back(triangle);
    }
    [[nodiscard]] const std::vector<std::vector<RobinsonTriangle>>& groups() const { return groups_; }

private:
    std::unordered_map<EdgeKey, std::size_t, PointKeyHash> index_;
    // Kept apart from the map so that walking the groups follows the input and not the hash order,
    // which keeps the order of the tiles repeatable.
    std::vector<std::vector<RobinsonTriangle>> groups_;
};

}  // namespace

std::vector<RobinsonTriangle> subdivide(const std::vector<RobinsonTriangle>& triangles) {
    std::vector<RobinsonTriangle> result;
    // An upper bound: a thick triangle gives two pieces and a thin one three.
    result.reserve(triangles.size() * 3);
    for (const auto& [shape, a, b, c] : triangles) {
        if (shape == Shape::thick) {
            // Only the edge from apex to `obtuseB` is cut. With legs of 1, `p` lies 0.618 from the
            // apex, and both pieces have legs of 0.618, so thick and thin triangles keep one
            // common edge length at every level.
            const Point p = a + (b - a) / kPhi;
            result.push_back({Shape::thick, c, p, b});
            result.push_back({Shape::thin, c, a, p});
        } else {
            const Point q = a + (c - a) / kPhi;
            const Point r = a + (b - a) / kPhi;
            result.push_back({Shape::thin, b, c, r});
            result.push_back({Shape::thin, r, a, q});
            result.push_back({Shape::thick, r, q, c});
        }
    }
    return result;
}

Tiles assembleRhombs(const std::vector<RobinsonTriangle>& triangles) {
    EdgeGroups thick, thin;
    const auto key = [](Point a, Point b) { return EdgeKey::of(PointKey::of(a, 100), PointKey::of(b, 100)); };
    for (const RobinsonTriangle& triangle : triangles) {
        // A thick half meets its mate along the short base, a thin half along its longest side,
        // opposite the 108° corner.
        if (triangle.shape == Shape::thick)
            thick.add(key(triangle.obtuseB, triangle.obtuseC), triangle);
        else
            thin.add(key(triangle.obtuseB, triangle.apex), triangle);
    }
    Tiles tiles;
    for (const bool isThick : {true, false}) {
        for (const auto& group : (isThick ? thick : thin).groups()) {
            // A group of any other size stays as triangles, chiefly halves at the rim whose mate
            // was never made. At depth 0 all ten triangles of the wheel come out this way; at
            // depth 1 the twenty halves pair into ten rhombs.
            if (group.size() == 2) {
                const RobinsonTriangle& t0 = group[0];
                const RobinsonTriangle& t1 = group[1];
                if (isThick)
                    tiles.push_back({t0.apex, t0.obtuseB, t1.apex, t0.obtuseC});
                else
                    tiles.push_back({t0.apex, t0.obtuseC, t0.obtuseB, t1.obtuseC});
            } else {
                for (const RobinsonTriangle& triangle : group)
                    tiles.push_back({triangle.apex, triangle.obtuseB, triangle.obtuseC});
            }
        }
    }
    return tiles;
}

Tiles penroseP3(int depth, const platform::Rect& rect, double t, const platform::CancellationToken& cancellation) {
    const int d = std::max(depth, 0);
    // Each level divides the edges by φ, so this radius leaves edges of `t`. The rectangle gives
    // only the centre: parts of it beyond the wheel stay empty.
    const double rho = t * std::pow(kPhi, d);
    const Point mid = rect.center();
    std::vector<RobinsonTriangle> triangles;
    for (int k = 0; k < 10; ++k) {
        const Point b = mid + rho * dir(36 * k - 90);
        const Point c = mid + rho * dir(36 * (k + 1) - 90);
        // Every other triangle is mirrored, so that neighbours name their shared spoke alike and
        // cut it at the same point; otherwise the halves would not match up.
        triangles.push_back(k % 2 == 0 ? RobinsonTriangle{Shape::thick, mid, b, c}
                                       : RobinsonTriangle{Shape::thick, mid, c, b});
    }
    for (int level = 0; level < d; ++level) {
        triangles = subdivide(triangles);
        if (cancellation.isCancelled())
            return {};
    }
    return assembleRhombs(triangles);
}

Tiles ammannBeenker(const platform::Rect& rect, double t) {
    if (!(t > 0))
        return {};
    constexpr std::array kShifts{0.13, 0.27, 0.41, 0.59};
    std::array<Point, 4> e;
    for (int j = 0; j < 4; ++j)
        e[j] = dir(45 * j);
    const Point mid = rect.center();
    const double X0 = (rect.minX() - mid.x) / t, X1 = (rect.maxX() - mid.x) / t;
    const double Y0 = (rect.minY() - mid.y) / t, Y1 = (rect.maxY() - mid.y) / t;
    // The window is in units of the tile edge, relative to the centre.
    const double cullMinX = X0 - 0.5, cullMaxX = X1 + 0.5, cullMinY = Y0 - 0.5, cullMaxY = Y1 + 0.5;
    const auto lineRange = [&](int grid) {
        double low = INFINITY, high = -INFINITY;
        for (const Point corner : {Point{X0, Y0}, Point{X1, Y0}, Point{X0, Y1}, Point{X1, Y1}}) {
            const double value = dot(corner, e[grid]);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        // Line k of a grid lies where the projection equals k plus the grid's shift; two extra
        // lines on either side allow for tiles displaced from their crossing.
        return std::pair{platform::saturatingCast<std::int64_t>(std::floor(low - kShifts[grid] - 2)),
                         platform::saturatingCast<std::int64_t>(std::ceil(high - kShifts[grid] + 2))};
    };
    Tiles tiles;
    for (int r = 0; r < 4; ++r)
        for (int s = r + 1; s < 4; ++s) {
            const double a = e[r].x, b = e[r].y, c = e[s].x, ee = e[s].y;
            const double det = a * ee - b * c;
            if (std::abs(det) < 1e-9)
                continue;
            const auto [kLow, kHigh] = lineRange(r);
            const auto [lLow, lHigh] = lineRange(s);
            for (std::int64_t k = kLow; k <= kHigh; ++k)
                for (std::int64_t l = lLow; l <= lHigh; ++l) {
                    const double u = double(k) + kShifts[r], v = double(l) + kShifts[s];
                    // Solves for the point lying on line `k` of grid `r` and line `l` of grid `s`
                    // by Cramer's rule.
                    const Point p{(ee * u - b * v) / det, (a * v - c * u) / det};
                    std::array<double, 4> K;
                    for (int q = 0; q < 4; ++q)
                        K[q] = std::ceil(dot(p, e[q]) - kShifts[q]);
                    // The crossing lies on these two lines, where rounding could tip `ceil` to the
                    // next strip, so their indices are set exactly.
                    K[r] = double(k);
                    K[s] = double(l);
                    // The sum lies near 2p, as projections on the four directions add up to twice
                    // the vector. Crossings far out in the line ranges therefore land outside the
                    // window and are culled below.
                    const Point V = K[0] * e[0] + K[1] * e[1] + K[2] * e[2] + K[3] * e[3];
                    const std::array<Point, 4> rhomb{V, V + e[r], V + e[r] + e[s], V + e[s]};
                    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
                    for (const Point q : rhomb) {
                        minX = std::min(minX, q.x);
                        maxX = std::max(maxX, q.x);
                        minY = std::min(minY, q.y);
                        maxY = std::max(maxY, q.y);
                    }
                    if (maxX < cullMinX || minX > cullMaxX || maxY < cullMinY || minY > cullMaxY)
                        continue;
                    TilePolygon tile;
                    for (const Point q : rhomb)
                        tile.push_back(mid + t * q);
                    tiles.push_back(std::move(tile));
                }
        }
    return tiles;
}

Tiles chair(int depth, const platform::Rect& rect, double t, const platform::CancellationToken& cancellation) {
    if (!(t > 0))
        return {};
    struct Chair {
        Point o, x, y;
    };
    const int d = std::max(depth, 0);
    // Arms halve at each level, so they end at `t`, or longer where the rectangle demands it: `t`
    // = 10 and depth 3 give 80, but a rectangle 100 wide raises it to 200 and the final arms to
    // 25.
    const double S = std::max(t * std::pow(2.0, d), 2 * std::max(std::abs(rect.width), std::abs(rect.height)));
    const Point mid = rect.center();
    // One chair per quadrant, corners at the centre. Their notches begin S/2 out along both axes,
    // beyond the rectangle's reach.
    std::vector<Chair> chairs{
        {mid, {-S, 0}, {0, -S}}, {mid, {0, -S}, {S, 0}}, {mid, {S, 0}, {0, S}}, {mid, {0, S}, {-S, 0}}};
    for (int level = 1; level <= d; ++level) {
        if (cancellation.isCancelled())
            return {};
        std::vector<Chair> next;
        next.reserve(chairs.size() * 4);
        for (const auto& [o, X, Y] : chairs) {
            next.push_back({o, X / 2, Y / 2});
            next.push_back({o + X, Y / 2, -X / 2});
            next.push_back({o + Y, -Y / 2, X / 2});
            // The middle chair fills the notch of the corner chair and those of the two at the arm
            // ends.
            next.push_back({o + X / 4 + Y / 4, X / 2, Y / 2});
        }
        chairs = std::move(next);
    }
    Tiles tiles;
    tiles.reserve(chairs.size());
    for (const auto& [o, X, Y] : chairs)
        tiles.push_back({o, o + X, o + X + Y / 2, o + X / 2 + Y / 2, o + X / 2 + Y, o + Y});
    return tiles;
}

Tiles pinwheel(int depth, const platform::Rect& rect, double t, const platform::CancellationToken& cancellation) {
    if (!(t > 0))
        return {};
    struct Triangle {
        Point a, b, c;  // right angle, end of the long leg, end of the short leg
    };
    const int d = std::max(depth, 0);
    // Each level shrinks the triangles by √5, so the long legs end at `t` or more.
    const double S =
        std::max(t * std::pow(2.23606797749979, d), 2 * std::max(std::abs(rect.width), std::abs(rect.height)));
    const double x0 = rect.midX() - S / 2, y0 = rect.midY() - S / 2;
    const double x1 = x0 + S, ym = y0 + S / 2, y1 = y0 + S;
    // Two triangles fill each half of a square of side S, centred on the rectangle.
    std::vector<Triangle> triangles{{{x0, y0}, {x1, y0}, {x0, ym}},
                                    {{x1, ym}, {x0, ym}, {x1, y0}},
                                    {{x0, ym}, {x1, ym}, {x0, y1}},
                                    {{x1, y1}, {x0, y1}, {x1, ym}}};
    for (int level = 1; level <= d; ++level) {
        if (cancellation.isCancelled())
            return {};
        std::vector<Triangle> next;
        next.reserve(triangles.size() * 5);
        for (const auto& [A, B, C] : triangles) {
            // The foot of the altitude from the right angle: for A (0, 0), B (2, 0), C (0, 1) it
            // is (0.4, 0.8).
            const Point D = (B + 4 * C) / 5;
            const Point E = (B + D) / 2, F = (A + D) / 2, G = (A + B) / 2;
            // Each piece lists its right angle first, then its long leg's end, as the next level's
            // cut relies on that order.
            next.push_back({D, A, C});
            next.push_back({F, G, A});
            next.push_back({F, G, D});
            next.push_back({E, B, G});
            next.push_back({E, D, G});
        }
        triangles = std::move(next);
    }
    Tiles tiles;
    tiles.reserve(triangles.size());
    for (const auto& [A, B, C] : triangles)
        tiles.push_back({A, B, C});
    return tiles;
}

}  // namespace penloom::AperiodicTessellationGenerator
