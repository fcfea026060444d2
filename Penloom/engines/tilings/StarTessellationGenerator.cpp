/*
 * Places star-shaped figures on a triangular or square lattice and fills the space between them
 * with gap polygons. The two lattice templates own the stepping, the margin test and the gap
 * outlines; the public functions pass in a callable that appends the figure for one centre. Figure
 * and gap agree only if the callable puts tips at outer radius R along the lattice directions and
 * the inner corners follow the same ratio. Stellation stands apart and reworks a single polygon.
 */
#include "Penloom/engines/tilings/StarTessellationGenerator.h"

#include "Penloom/engines/tilings/TilingLattice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace penloom::StarTessellationGenerator {
namespace {

using platform::Point;
using std::numbers::pi;
using tiling::cellCount;
using tiling::dir;

const double kRoot3 = std::sqrt(3.0);

// A star at a corner of a square gap, with the direction in degrees from which its part of the
// outline starts.
struct StarCorner {
    Point star;
    double startAngleDeg;
};

bool nearRect(const platform::Rect& rect, Point c, double margin) {
    return !(c.x < rect.minX() - margin || c.x > rect.maxX() + margin || c.y < rect.minY() - margin ||
             c.y > rect.maxY() + margin);
}

/// The triangular lattice: each star (made by `star`) and the gaps of the two triangles right of its centre, each
/// gap following the outline of N / 3 steps of pi / N from each of its three stars.
template <typename Star>
Tiles triangularLattice(const platform::Rect& rect, double t, double ratio, int N, Star star) {
    // With R at half the spacing, the tips of neighbouring stars meet at one point, which closes
    // the gaps between them.
    const double R = t / 2, r = ratio * R, h = t * kRoot3 / 2;
    const double w = std::abs(rect.width), H = std::abs(rect.height);
    const std::int64_t M = cellCount((4 * t + (w + H) / 2) / t);
    const Point mid = rect.center();
    Tiles tiles;
    tiling::TileKeys gaps;
    for (std::int64_t j = -(M + 2); j <= M + 2; ++j)
        for (std::int64_t i = -(M + 2); i <= M + 2; ++i) {
            const Point c = mid + double(j) * Point{t, 0} + double(i) * Point{t / 2, h};
            if (!nearRect(rect, c, 2 * t))
                continue;
            star(tiles, c, R, r);
            // The sign of the height picks the triangle on either side of the edge from c to c +
            // (t, 0).
            for (const double side : {h, -h}) {
                std::array<Point, 3> corners{c, c + Point{t, 0}, c + Point{t / 2, side}};
                const Point g = (corners[0] + corners[1] + corners[2]) / 3;
                if (!gaps.insert(g))
                    continue;
                // The two triangles list their corners in opposite senses. Sorting by angle about
                // the centre gives both the same sense, so that (k + 2) % 3 below is the previous
                // corner.
                std::ranges::stable_sort(corners, {}, [g](Point p) { return std::atan2(p.y - g.y, p.x - g.x); });
                TilePolygon gap;
                for (int k = 0; k < 3; ++k) {
                    const Point p = corners[k], q = corners[(k + 2) % 3];
                    const double alpha = std::atan2(q.y - p.y, q.x - p.x);
                    // The walk starts at the tip touching the previous star and turns 60° towards
                    // the next one, stopping a step short because that star contributes the shared
                    // tip. N = 6 gives tip and notch per star, 6 points in all; N = 12 gives 12.
                    for (int step = 0; step < N / 3; ++step) {
                        const double rho = step % 2 == 0 ? R : r;
                        const double angle = alpha - step * pi / N;
                        gap.push_back(p + rho * Point{std::cos(angle), std::sin(angle)});
                    }
                }
                // With N below 3 no steps are taken and the gap stays empty, so no tile is added.
                if (gap.size() >= 3)
                    tiles.push_back(std::move(gap));
            }
        }
    return tiles;
}

/// The square lattice: each star (made by `star`) and the 16-point gap of the cell right of and below it.
template <typename Star>
Tiles squareLattice(const platform::Rect& rect, double t, double ratio, Star star) {
    const double R = t / 2, r = ratio * R;
    const std::int64_t cols = cellCount(std::abs(rect.width) / t) + 4, rows = cellCount(std::abs(rect.height) / t) + 4;
    const Point mid = rect.center();
    Tiles tiles;
    for (std::int64_t j = -rows; j <= rows; ++j)
        for (std::int64_t i = -cols; i <= cols; ++i) {
            const Point c{mid.x + t * double(i), mid.y + t * double(j)};
            if (!nearRect(rect, c, t))
                continue;
            star(tiles, c, R, r);
            // The stars are listed in the order the outline passes them. Each start angle points
            // at the star before, and four steps of 22.5° lead up to the tip shared with the next:
            // the first star runs 180°, 157.5°, 135°, 112.5°, and the second begins at that tip
            // with 270°.
            const StarCorner corners[] = {
                {c + Point{t, 0}, 180}, {c + Point{t, t}, 270}, {c + Point{0, t}, 360}, {c, 90}};
            TilePolygon gap;
            for (const StarCorner& corner : corners) {
                const double a = corner.startAngleDeg;
                gap.push_back(corner.star + R * dir(a));
                gap.push_back(corner.star + r * dir(a - 22.5));
                gap.push_back(corner.star + R * dir(a - 45));
                gap.push_back(corner.star + r * dir(a - 67.5));
            }
            tiles.push_back(std::move(gap));
        }
    return tiles;
}

/// The pieces into which the two regular `sides`-gons of a compound about `c` cut each other: the regular
/// 2·`sides`-gon where they overlap, whose corners are the star outline's inner corners at radius `r`, and one
/// triangle at each of the 2·`sides` tips, the first tip along 0°. `turns[j]` is dir(j × 90° / sides), for
/// j = 0 ... 4·`sides` − 1.
void addCompoundCells(Tiles& tiles, Point c, double R, double r, const std::vector<Point>& turns) {
    const std::size_t n = turns.size();
    TilePolygon core;
    for (std::size_t k = 1; k < n; k += 2)
        core.push_back(c + r * turns[k]);
    tiles.push_back(std::move(core));
    // Adding n − 1 instead of subtracting 1 keeps the unsigned index from wrapping at k = 0, where
    // it yields the last inner corner.
    for (std::size_t k = 0; k < n; k += 2)
        tiles.push_back({c + r * turns[(k + n - 1) % n], c + R * turns[k], c + r * turns[k + 1]});
}

// The steps are half a tip spacing: `sides` = 3 gives twelve directions, 0°, 30°, 60° … 330°.
std::vector<Point> quarterTurns(int sides) {
    std::vector<Point> turns;
    for (int j = 0; j < 4 * sides; ++j)
        turns.push_back(dir(90.0 * j / sides));
    return turns;
}

}  // namespace

Tiles starPolygons(int points, double ratio, const platform::Rect& rect, double t) {
    return triangularLattice(rect, t, ratio, points, [points](Tiles& tiles, Point c, double R, double r) {
        TilePolygon star;
        for (int k = 0; k < 2 * points; ++k) {
            const double angle = k * pi / points;
            star.push_back(c + (k % 2 == 0 ? R : r) * Point{std::cos(angle), std::sin(angle)});
        }
        tiles.push_back(std::move(star));
    });
}

// The polygons themselves ignore the ratio; it shapes only the gaps. For two triangles the edges
// cross at 0.5 / cos 30° ≈ 0.577 of R, and the gap follows them exactly only at that ratio.
Tiles compounds(int sides, double ratio, const platform::Rect& rect, double t) {
    return triangularLattice(rect, t, ratio, 2 * sides, [sides](Tiles& tiles, Point c, double R, double) {
        for (const double turn : {0.0, 180.0 / sides}) {
            TilePolygon polygon;
            for (int k = 0; k < sides; ++k)
                polygon.push_back(c + R * dir(360.0 * k / sides + turn));
            tiles.push_back(std::move(polygon));
        }
    });
}

Tiles compoundCells(int sides, double ratio, const platform::Rect& rect, double t) {
    return triangularLattice(rect, t, ratio, 2 * sides,
                             [turns = quarterTurns(sides)](Tiles& tiles, Point c, double R, double r) {
                                 addCompoundCells(tiles, c, R, r, turns);
                             });
}

Tiles octagrams(double ratio, const platform::Rect& rect, double t) {
    return squareLattice(rect, t, ratio, [](Tiles& tiles, Point c, double R, double r) {
        TilePolygon star;
        for (int k = 0; k < 16; ++k)
            star.push_back(c + (k % 2 == 0 ? R : r) * dir(22.5 * k));
        tiles.push_back(std::move(star));
    });
}

// The turns of 0° and 45° put the eight corners where the lattice's gap outline expects its tips.
Tiles squareCompounds(double ratio, const platform::Rect& rect, double t) {
    return squareLattice(rect, t, ratio, [](Tiles& tiles, Point c, double R, double) {
        for (const double turn : {0.0, 45.0}) {
            TilePolygon square;
            for (int k = 0; k < 4; ++k)
                square.push_back(c + R * dir(90 * k + turn));
            tiles.push_back(std::move(square));
        }
    });
}

Tiles squareCompoundCells(double ratio, const platform::Rect& rect, double t) {
    return squareLattice(rect, t, ratio, [turns = quarterTurns(4)](Tiles& tiles, Point c, double R, double r) {
        addCompoundCells(tiles, c, R, r, turns);
    });
}

// Fewer than three points come back unchanged. An amount of 0 leaves the new points on the edges
// and a negative one pulls them inwards; with 0.5, a midpoint 10 from the centre moves to 15.
TilePolygon stellate(const TilePolygon& polygon, double amount) {
    const std::size_t n = polygon.size();
    if (n < 3)
        return polygon;
    const Point c = tiling::centroidOf(polygon);
    TilePolygon result;
    result.reserve(2 * n);
    for (std::size_t k = 0; k < n; ++k) {
        const Point m = (polygon[k] + polygon[(k + 1) % n]) / 2;
        result.push_back(polygon[k]);
        result.push_back(m + amount * (m - c));
    }
    return result;
}

}  // namespace penloom::StarTessellationGenerator
