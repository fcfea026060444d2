/*
 * Covers a rectangle with the polygons of edge-to-edge tilings whose edges are all `s` long; `s`
 * must be above zero, as the cell counts divide by it. The simpler tilings place tiles by row and
 * column. The others step over a lattice of centres, skip those beyond a margin, put a large tile
 * on each and derive the smaller tiles from its edges and corners. Where several large tiles would
 * derive the same small one, a TileKeys set local to the call admits it once. Tiles are not
 * clipped to the rectangle.
 */
#include "Penloom/engines/tilings/RegularTessellationGenerator.h"

#include "Penloom/engines/tilings/TilingLattice.h"

#include <cmath>
#include <functional>

namespace penloom::RegularTessellationGenerator {
namespace {

using platform::Point;
using tiling::cellCount;
using tiling::dir;
using tiling::TileKeys;

const double kRoot3 = std::sqrt(3.0);
const double kRoot2 = std::sqrt(2.0);
constexpr double kDodecagonFactor = 3.863703305156273 / 2;  // 1 / (2 sin 15°)

// Absolute width and height keep the cell counts from turning negative for a flipped rectangle.
struct Frame {
    Point mid;
    double w;
    double h;
    double minX, maxX, minY, maxY;

    explicit Frame(const platform::Rect& rect)
        : mid(rect.center()), w(std::abs(rect.width)), h(std::abs(rect.height)), minX(rect.minX()), maxX(rect.maxX()),
          minY(rect.minY()), maxY(rect.maxY()) {}

    // The margin matters because a tile can reach into the rectangle while its centre lies
    // outside.
    [[nodiscard]] bool near(Point c, double margin) const {
        return !(c.x < minX - margin || c.x > maxX + margin || c.y < minY - margin || c.y > maxY + margin);
    }
};

/// Visits the lattice cells j, i = −(m + 2) … m + 2 whose centres lie within `margin` of the rectangle.
void forLattice(const Frame& frame, Point e1, Point e2, std::int64_t m, double margin,
                const std::function<void(Point)>& visit) {
    // The range may be generous because the margin test drops the excess: m = 3 tries −5 … 5 both
    // ways, 121 centres.
    for (std::int64_t j = -(m + 2); j <= m + 2; ++j)
        for (std::int64_t i = -(m + 2); i <= m + 2; ++i) {
            const Point c = frame.mid + double(j) * e1 + double(i) * e2;
            if (frame.near(c, margin))
                visit(c);
        }
}

// Corners at 15°, 45°, 75° … give edge k, from corner k to the next, an outward normal at 30° · k
// + 30°. Callers choose edges by the parity of k and rely on this.
TilePolygon dodecagon(Point c, double s) {
    TilePolygon result;
    for (int k = 0; k < 12; ++k)
        result.push_back(c + s * kDodecagonFactor * dir(15 + 30 * k));
    return result;
}

}  // namespace

// Corners at 30°, 90° … leave flat sides at the left and right. A regular hexagon's edge equals
// its radius, so radius `s` gives edges of length `s`.
TilePolygon hexagon(Point center, double radius) {
    TilePolygon result;
    for (int k = 0; k < 6; ++k)
        result.push_back(center + radius * dir(30 + 60 * k));
    return result;
}

Tiles triangular(const platform::Rect& rect, double s) {
    const Frame f(rect);
    const double h = s * kRoot3 / 2;
    const std::int64_t cols = cellCount(f.w / s) + 4, rows = cellCount(f.h / h) + 4;
    Tiles tiles;
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < cols; ++c) {
            // Odd rows shift by s / 2 so that their apexes meet the base corners of the row
            // before: with s = 10 and x = 0 in row 0, the base corners are at 0, 10, 20 … and row
            // 1 has apexes at 10, 20, 30 …
            const double x = f.mid.x - double(cols) * s / 2 + s * double(c) + (r % 2 ? s / 2 : 0);
            const double y = f.mid.y - double(rows) * h / 2 + h * double(r);
            tiles.push_back({{x + s / 2, y}, {x + s, y + h}, {x, y + h}});
            tiles.push_back({{x + s / 2, y}, {x + 3 * s / 2, y}, {x + s, y + h}});
        }
    return tiles;
}

Tiles square(const platform::Rect& rect, double s) {
    const Frame f(rect);
    const std::int64_t cols = cellCount(f.w / s) + 2, rows = cellCount(f.h / s) + 2;
    Tiles tiles;
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < cols; ++c) {
            const double x = f.mid.x - double(cols) * s / 2 + s * double(c);
            const double y = f.mid.y - double(rows) * s / 2 + s * double(r);
            tiles.push_back({{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}});
        }
    return tiles;
}

namespace {

// Calls `visit` once per centre of a staggered hexagon grid, so callers need no duplicate check.
// Rows are 1.5 · s apart although a hexagon is 2 · s high, because the points of one row sit
// between those of the next.
template <typename Visit>
void forHexagonCells(const platform::Rect& rect, double s, Visit visit) {
    const Frame f(rect);
    const double W = s * kRoot3;
    const std::int64_t cols = cellCount(f.w / W) + 2, rows = cellCount(f.h / (1.5 * s)) + 2;
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < cols; ++c)
            visit(Point{f.mid.x - W * double(cols) / 2 + W * double(c) + W / 2 + (r % 2 ? W / 2 : 0),
                        f.mid.y - 1.5 * s * double(rows) / 2 + 1.5 * s * double(r) + s});
}

}  // namespace

Tiles hexagonal(const platform::Rect& rect, double s) {
    Tiles tiles;
    forHexagonCells(rect, s, [&](Point c) { tiles.push_back(hexagon(c, s)); });
    return tiles;
}

// Splits each hexagon into three rhombi around its centre. Centre to corner is as long as an edge,
// so all four sides of a rhombus measure `s`.
Tiles cubes(const platform::Rect& rect, double s) {
    Tiles tiles;
    forHexagonCells(rect, s, [&](Point c) {
        const TilePolygon h = hexagon(c, s);
        tiles.push_back({c, h[0], h[1], h[2]});
        tiles.push_back({c, h[2], h[3], h[4]});
        tiles.push_back({c, h[4], h[5], h[0]});
    });
    return tiles;
}

Tiles trihexagonal(const platform::Rect& rect, double s) {
    const Frame f(rect);
    const std::int64_t m = cellCount((4 * s + (f.w + f.h) / 2) / (s * kRoot3));
    Tiles tiles;
    TileKeys triangles;
    // Both steps are 2 · s long at ±30°, straight through a hexagon corner, so neighbouring
    // hexagons touch at corners and leave triangles between them.
    forLattice(f, {s * kRoot3, s}, {s * kRoot3, -s}, m, 2 * s, [&](Point c) {
        tiles.push_back(hexagon(c, s));
        for (int k = 0; k < 6; ++k) {
            const Point p1 = c + s * dir(60 * k + 30), p2 = c + s * dir(60 * k + 90);
            const Point mid = (p1 + p2) / 2;
            // The third corner is the centre mirrored in the edge: for s = 10, c = (0, 0) and k =
            // 0, the edge from (8.66, 5) to (0, 10) gives (8.66, 15). A triangle borders three
            // hexagons, hence the key check.
            TilePolygon triangle{p1, p2, 2 * mid - c};
            if (triangles.insert(triangle))
                tiles.push_back(std::move(triangle));
        }
    });
    return tiles;
}

Tiles truncatedSquare(const platform::Rect& rect, double s) {
    const Frame f(rect);
    const double a = s * (1 + kRoot2);
    const std::int64_t cols = cellCount(f.w / a) + 4, rows = cellCount(f.h / a) + 4;
    // About 1.3066 · s, the corner radius at which a regular octagon has edges of length `s`.
    const double r8 = s * 1.8477590650225735 / kRoot2;
    Tiles tiles;
    for (std::int64_t j = -rows; j <= rows; ++j)
        for (std::int64_t i = -cols; i <= cols; ++i) {
            const Point c{f.mid.x + a * double(i), f.mid.y + a * double(j)};
            if (!f.near(c, a))
                continue;
            TilePolygon octagon;
            for (int k = 0; k < 8; ++k)
                octagon.push_back(c + r8 * dir(22.5 + 45 * k));
            tiles.push_back(std::move(octagon));
            // The square fills the hole between four octagons. Each octagon adds only the one
            // towards +x and +y, so none repeats; holes along the low sides belong to octagons
            // that the margin keeps.
            const Point d = c + Point{a / 2, a / 2};
            const double r = s / kRoot2;
            tiles.push_back({d + r * dir(0), d + r * dir(90), d + r * dir(180), d + r * dir(270)});
        }
    return tiles;
}

Tiles truncatedHexagonal(const platform::Rect& rect, double s) {
    const Frame f(rect);
    const double a = s * (2 + kRoot3) / 2;
    const double D = 2 * a;
    const std::int64_t m = cellCount((2 * D + (f.w + f.h) / 2) / a);
    Tiles tiles;
    TileKeys triangles;
    forLattice(f, D * dir(30), D * dir(-30), m, D, [&](Point c) {
        tiles.push_back(dodecagon(c, s));
        // This must be a copy: the pushes below can reallocate `tiles`, which would leave a
        // reference to its last element dangling.
        const TilePolygon v = tiles.back();
        // The odd edges face triangles (normals 0°, 60°, …); the even ones face neighbouring dodecagons.
        for (int k = 1; k < 12; k += 2) {
            const Point p = v[k], q = v[(k + 1) % 12];
            const Point mid = (p + q) / 2;
            // mid − c has length `a`, so the factor scales it to the triangle's height: 8.66 /
            // 18.66 ≈ 0.464 for s = 10.
            TilePolygon triangle{p, q, mid + (mid - c) * (s * kRoot3 / 2 / a)};
            if (triangles.insert(triangle))
                tiles.push_back(std::move(triangle));
        }
    });
    return tiles;
}

Tiles elongatedTriangular(const platform::Rect& rect, double s) {
    const Frame f(rect);
    const double th = s * kRoot3 / 2;
    const double p = s + th;
    const std::int64_t cols = cellCount(f.w / s) + 4, rows = cellCount(f.h / p) + 4;
    const double x0 = f.mid.x - s * double(cols) / 2, y0 = f.mid.y - p * double(rows) / 2;
    Tiles tiles;
    for (std::int64_t r = 0; r < rows; ++r) {
        const double y = y0 + p * double(r), y1 = y + s, y2 = y1 + th;
        const double o = r % 2 ? s / 2 : 0;
        for (std::int64_t c = 0; c < cols; ++c) {
            const double x = x0 + s * double(c) + o;
            tiles.push_back({{x, y}, {x + s, y}, {x + s, y1}, {x, y1}});
        }
        for (std::int64_t c = 0; c < cols; ++c) {
            const double x = x0 + s * double(c) + o;
            tiles.push_back({{x, y1}, {x + s, y1}, {x + s / 2, y2}});
        }
        for (std::int64_t c = 0; c < cols; ++c) {
            // These triangles hang from y2, where the squares of the next row begin, so they take
            // that row's shift, the opposite of `o`.
            const double x = x0 + s * double(c) + (r % 2 ? 0 : s / 2);
            tiles.push_back({{x, y2}, {x + s, y2}, {x + s / 2, y1}});
        }
    }
    return tiles;
}

Tiles rhombitrihexagonal(const platform::Rect& rect, double s) {
    const Frame f(rect);
    // Two hexagons' centre-to-edge distances of s · √3 / 2 plus the square between them, about
    // 27.32 for s = 10.
    const double D = s * (1 + kRoot3);
    const std::int64_t m = cellCount((4 * D + (f.w + f.h) / 2) / D);
    Tiles tiles;
    TileKeys squares, triangles;
    forLattice(f, {D, 0}, {D / 2, D * kRoot3 / 2}, m, 2 * D, [&](Point c) {
        tiles.push_back(hexagon(c, s));
        for (int k = 0; k < 6; ++k) {
            const Point p1 = c + s * dir(60 * k + 30), p2 = c + s * dir(60 * k + 90);
            const Point n = dir(60 * k + 60);
            TilePolygon square{p1, p2, p2 + s * n, p1 + s * n};
            if (squares.insert(square))
                tiles.push_back(std::move(square));
        }
        for (int k = 0; k < 6; ++k) {
            const Point p1 = c + s * dir(60 * k + 30);
            // Fills the wedge at p1 between the squares on the two edges meeting there, and shares
            // their outer corners. It lies among three hexagons, while a square lies between two.
            TilePolygon triangle{p1, p1 + s * dir(60 * k), p1 + s * dir(60 * k + 60)};
            if (triangles.insert(triangle))
                tiles.push_back(std::move(triangle));
        }
    });
    return tiles;
}

Tiles truncatedTrihexagonal(const platform::Rect& rect, double s) {
    const Frame f(rect);
    // Neighbouring dodecagons are joined by a square, so the spacing is 2 · a + s. Odd edges carry
    // those squares and even edges carry hexagons.
    const double D = s * (3 + kRoot3);
    const double a = s * (2 + kRoot3) / 2;
    const std::int64_t m = cellCount((4 * D + (f.w + f.h) / 2) / D);
    Tiles tiles;
    TileKeys hexagons, squares;
    forLattice(f, {D, 0}, {D / 2, D * kRoot3 / 2}, m, 2 * D, [&](Point c) {
        tiles.push_back(dodecagon(c, s));
        const TilePolygon v = tiles.back();
        for (int k = 0; k < 12; ++k) {
            const Point n = dir(30 * k + 30);
            if (k % 2 == 0) {
                const Point q = c + (a + s * kRoot3 / 2) * n;
                // Three dodecagons reach the same hexagon, each starting from a different corner.
                // Its centre identifies it whatever the corner order, and a repeat is skipped
                // before any corners are computed.
                if (!hexagons.insert(q))
                    continue;
                // The angle from the hexagon's centre to v[k] makes its first corner coincide with
                // the dodecagon's corner, so the two share the whole edge.
                const double alpha = std::atan2(v[k].y - q.y, v[k].x - q.x) * 180 / std::numbers::pi;
                TilePolygon hex;
                for (int j = 0; j < 6; ++j)
                    hex.push_back(q + s * dir(alpha + 60 * j));
                tiles.push_back(std::move(hex));
            } else {
                TilePolygon square{v[k], v[(k + 1) % 12], v[(k + 1) % 12] + s * n, v[k] + s * n};
                if (squares.insert(square))
                    tiles.push_back(std::move(square));
            }
        }
    });
    return tiles;
}

Tiles snubSquare(const platform::Rect& rect, double s) {
    const Frame f(rect);
    const double P = s * 1.9318516525781366;
    const std::int64_t cols = cellCount(f.w / P) + 4, rows = cellCount(f.h / P) + 4;
    Tiles tiles;
    TileKeys triangles;
    for (std::int64_t j = -rows; j <= rows; ++j)
        for (std::int64_t i = -cols; i <= cols; ++i)
            for (int b = 0; b < 2; ++b) {
                const Point c{f.mid.x + P * double(i) + b * P / 2, f.mid.y + P * double(j) + b * P / 2};
                if (!f.near(c, 1.5 * P))
                    continue;
                // The square at the cell's corner and the one at its middle lean opposite ways,
                // which leaves room for equilateral triangles between them.
                const double tilt = b == 0 ? 15 : -15;
                TilePolygon q;
                for (int n = 0; n < 4; ++n)
                    q.push_back(c + (s / kRoot2) * dir(tilt + 45 + 90 * n));
                tiles.push_back(q);
                for (int n = 0; n < 4; ++n) {
                    const Point mid = (q[n] + q[(n + 1) % 4]) / 2;
                    // The distance is a divisor below; a zero or NaN value skips the triangle.
                    const double distance = length(mid - c);
                    if (!(distance > 0))
                        continue;
                    TilePolygon triangle{q[n], q[(n + 1) % 4], mid + (s * kRoot3 / 2) * (mid - c) / distance};
                    if (triangles.insert(triangle))
                        tiles.push_back(std::move(triangle));
                }
            }
    return tiles;
}

Tiles snubHexagonal(const platform::Rect& rect, double s) {
    const Frame f(rect);
    const double D = s * std::sqrt(7.0);
    const std::int64_t m = cellCount((4 * D + (f.w + f.h) / 2) / D);
    Tiles tiles;
    TileKeys triangles;
    // Both steps are √7 · s long, but they are turned against the hexagon's axes, which gives the
    // pattern its handedness.
    forLattice(f, {2.5 * s, s * kRoot3 / 2}, {0.5 * s, 1.5 * kRoot3 * s}, m, 2 * D, [&](Point c) {
        TilePolygon u;
        for (int k = 0; k < 6; ++k)
            u.push_back(c + s * dir(60 * k));
        tiles.push_back(u);
        for (int k = 0; k < 6; ++k) {
            const Point mid = (u[k] + u[(k + 1) % 6]) / 2;
            // A triangle on a hexagon's edge belongs to that hexagon alone, so it needs no key.
            tiles.push_back({u[k], u[(k + 1) % 6], mid + (s * kRoot3 / 2) * (mid - c) / length(mid - c)});
        }
        for (int k = 0; k < 6; ++k) {
            // This triangle touches three hexagons only at corners. The −30° must match the
            // lattice's handedness: the triangle on the +30° side is already an edge triangle of a
            // neighbouring hexagon.
            TilePolygon triangle{u[k], c + s * kRoot3 * dir(60 * k - 30), c + 2 * s * dir(60 * k)};
            if (triangles.insert(triangle))
                tiles.push_back(std::move(triangle));
        }
    });
    return tiles;
}

}  // namespace penloom::RegularTessellationGenerator
