/*
 * Builds a patch of hat polygons by repeated substitution and returns those near a rectangle. Four
 * starting metatiles hold hand-placed hats; each step glues copies of the current four into one
 * patch, then regroups its children into four larger metatiles. Children point to shared metatiles
 * of the level below, so the tree stays small until collectHats flattens it, composing transforms
 * on the way down. The tables lean on each other: rule order fixes child numbers, and outline
 * vertex order fixes the edges that the rules name.
 */
#include "Penloom/engines/tilings/HatTiling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <variant>

namespace penloom::HatTiling {
namespace {

using platform::Point;

// √3/2, the height of an equilateral triangle of side 1 and so the spacing of the slanted grid's
// rows.
constexpr double kR = 0.8660254037844386;

/// (x, y) ↦ (a x + b y + c, d x + e y + f).
struct HatAffine {
    double a, b, c, d, e, f;

    [[nodiscard]] Point operator()(Point p) const { return {a * p.x + b * p.y + c, d * p.x + e * p.y + f}; }
    /// This map after `inner`.
    [[nodiscard]] HatAffine after(const HatAffine& C) const {
        return {a * C.a + b * C.d, a * C.b + b * C.e, a * C.c + b * C.f + c,
                d * C.a + e * C.d, d * C.b + e * C.e, d * C.c + e * C.f + f};
    }
    // Divides by the determinant, so the map must not be singular. For a matchSeg map the
    // determinant is the squared distance from p to q, so the two points must differ.
    [[nodiscard]] HatAffine inverse() const {
        const double det = a * e - b * d;
        return {e / det, -b / det, (b * f - c * e) / det, -d / det, a / det, (c * d - a * f) / det};
    }
};

constexpr HatAffine kIdentity{1, 0, 0, 0, 1, 0};

// Sends (0, 0) to p and (1, 0) to q by turning, uniform scaling and shifting. As a = e and b = −d,
// the result never mirrors.
HatAffine matchSeg(Point p, Point q) {
    return {q.x - p.x, p.y - q.y, p.x, q.y - p.y, q.x - p.x, p.y};
}

// Carries p1 to p2 and q1 to q2 by going back to the unit segment first and then out to the
// target.
HatAffine matchTwo(Point p1, Point q1, Point p2, Point q2) {
    return matchSeg(p2, q2).after(matchSeg(p1, q1).inverse());
}

Point rotated(Point p, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {p.x * std::cos(radians) - p.y * std::sin(radians), p.x * std::sin(radians) + p.y * std::cos(radians)};
}

// Corners are given on slanted axes: grid (x, y) lands at (x + y/2, y·kR), so (2, −2) becomes (1,
// −1.732). Keep their order, since initialMetatiles picks corners 5, 7, 9 and 11 by index.
const std::array<Point, 13>& hatOutline() {
    static const std::array<Point, 13> outline = [] {
        constexpr std::array<std::pair<double, double>, 13> grid{{{0, 0},
                                                                  {-1, -1},
                                                                  {0, -2},
                                                                  {2, -2},
                                                                  {2, -1},
                                                                  {4, -2},
                                                                  {5, -1},
                                                                  {4, 0},
                                                                  {3, 0},
                                                                  {2, 2},
                                                                  {0, 3},
                                                                  {0, 2},
                                                                  {-1, 2}}};
        std::array<Point, 13> points;
        for (std::size_t i = 0; i < grid.size(); ++i)
            points[i] = {grid[i].first + grid[i].second / 2, grid[i].second * kR};
        return points;
    }();
    return outline;
}

struct HatMetatile;
using MetatilePtr = std::shared_ptr<const HatMetatile>;
struct Hat {};

// The transform leads from the payload's own frame to the frame of the metatile or patch that
// holds it.
struct HatChild {
    HatAffine transform;
    std::variant<MetatilePtr, Hat> payload;
};

// The outline serves only for gluing and centring; the polygons returned come from the hats below
// `children`.
struct HatMetatile {
    std::vector<Point> outline;
    std::vector<HatChild> children;
};

struct Metatiles {
    MetatilePtr H, T, P, F;
};

// Hats enter at half size: their corners 5 and 7 are 2 apart while H's corners 5 and 0 are 1
// apart, so matchTwo scales by 0.5.
Metatiles initialMetatiles() {
    const auto& hat = hatOutline();
    HatMetatile H{{{0, 0}, {4, 0}, {4.5, kR}, {2.5, 5 * kR}, {1.5, 5 * kR}, {-0.5, kR}}, {}};
    // The fourth hat is spelled out as a matrix because it is mirrored (determinant −0.25), which
    // matchTwo cannot produce.
    H.children = {
        {matchTwo(hat[5], hat[7], H.outline[5], H.outline[0]), Hat{}},
        {matchTwo(hat[9], hat[11], H.outline[1], H.outline[2]), Hat{}},
        {matchTwo(hat[5], hat[7], H.outline[3], H.outline[4]), Hat{}},
        {{-0.24999999999999992, 0.43301270189221935, 2.5, 0.43301270189221935, 0.24999999999999992, 0.8660254037844386},
         Hat{}},
    };
    HatMetatile T{{{0, 0}, {3, 0}, {1.5, 3 * kR}}, {{{0.5, 0, 0.5, 0, 0.5, kR}, Hat{}}}};
    const std::vector<HatChild> pair{
        {{0.5, 0, 1.5, 0, 0.5, kR}, Hat{}},
        {{0.25000000000000006, 0.4330127018922193, 0, -0.4330127018922193, 0.25000000000000006, 1.7320508075688772},
         Hat{}}};
    HatMetatile P{{{0, 0}, {4, 0}, {3, 2 * kR}, {-1, 2 * kR}}, pair};
    HatMetatile F{{{0, 0}, {3, 0}, {3.5, kR}, {3, 2 * kR}, {-1, 2 * kR}}, pair};
    return {std::make_shared<const HatMetatile>(std::move(H)), std::make_shared<const HatMetatile>(std::move(T)),
            std::make_shared<const HatMetatile>(std::move(P)), std::make_shared<const HatMetatile>(std::move(F))};
}

/// Vertex `i` of child `n`'s outline in the parent's frame; the origin for a hat.
Point evalChild(const HatMetatile& patch, std::size_t n, std::size_t i) {
    const HatChild& child = patch.children[n];
    if (const auto* metatile = std::get_if<MetatilePtr>(&child.payload))
        return child.transform((*metatile)->outline[i]);
    return {};
}

// Places one child per rule, so a rule's position is its child's index, 0 to 28. A rule may refer
// only to children placed before it.
HatMetatile constructPatch(const Metatiles& m) {
    enum Shape { H, T, P, F };
    struct Rule {
        int kind;   // 0 one, 1 edge, 2 corner
        int i, e;   // edge: child and edge; corner: child i and its vertex
        int j, vj;  // corner only
        Shape shape;
        int ePrime;
    };
    // Do not reorder: later rules and the index lists in constructMetatiles both count on these
    // positions.
    static constexpr Rule kRules[] = {
        {0, 0, 0, 0, 0, H, 0},  {1, 0, 0, 0, 0, P, 2},  {1, 1, 0, 0, 0, H, 2},  {1, 2, 0, 0, 0, P, 2},
        {1, 3, 0, 0, 0, H, 2},  {1, 4, 4, 0, 0, P, 2},  {1, 0, 4, 0, 0, F, 3},  {1, 2, 4, 0, 0, F, 3},
        {2, 4, 1, 3, 2, F, 0},  {1, 8, 3, 0, 0, H, 0},  {1, 9, 2, 0, 0, P, 0},  {1, 10, 2, 0, 0, H, 0},
        {1, 11, 4, 0, 0, P, 2}, {1, 12, 0, 0, 0, H, 2}, {1, 13, 0, 0, 0, F, 3}, {1, 14, 2, 0, 0, F, 1},
        {1, 15, 3, 0, 0, H, 4}, {1, 8, 2, 0, 0, F, 1},  {1, 17, 3, 0, 0, H, 0}, {1, 18, 2, 0, 0, P, 0},
        {1, 19, 2, 0, 0, H, 2}, {1, 20, 4, 0, 0, F, 3}, {1, 20, 0, 0, 0, P, 2}, {1, 22, 0, 0, 0, H, 2},
        {1, 23, 4, 0, 0, F, 3}, {1, 23, 0, 0, 0, F, 3}, {1, 16, 0, 0, 0, P, 2}, {2, 9, 4, 0, 2, T, 2},
        {1, 4, 0, 0, 0, F, 3},
    };
    const MetatilePtr shapes[] = {m.H, m.T, m.P, m.F};
    HatMetatile patch;
    for (const Rule& rule : kRules) {
        const MetatilePtr& shape = shapes[rule.shape];
        if (rule.kind == 0) {
            patch.children.push_back({kIdentity, shape});
            continue;
        }
        Point p, q;
        if (rule.kind == 1) {
            const HatChild& child = patch.children[rule.i];
            const auto& poly = std::get<MetatilePtr>(child.payload)->outline;
            // The ends are swapped so that the new tile runs along the shared edge in the opposite
            // direction and falls on its far side. In the first step, rule 1 takes P's (3, 2kR) to
            // (4, 0) and (−1, 2kR) to (0, 0), a plain shift by (1, −2kR) that puts P against H's
            // edge 0.
            p = child.transform(poly[(rule.e + 1) % poly.size()]);
            q = child.transform(poly[rule.e]);
        } else {
            p = evalChild(patch, rule.j, rule.vj);
            q = evalChild(patch, rule.i, rule.e);
        }
        const auto& np = shape->outline;
        patch.children.push_back({matchTwo(np[rule.ePrime], np[(rule.ePrime + 1) % np.size()], p, q), shape});
    }
    return patch;
}

// Derives the next level's outlines from chosen patch corners and hands each metatile its share of
// the children. Everything stays in the patch's frame, so the new outlines need not start at the
// origin.
Metatiles constructMetatiles(const HatMetatile& patch) {
    const auto E = [&](std::size_t n, std::size_t i) { return evalChild(patch, n, i); };
    const Point bps1 = E(8, 2), bps2 = E(21, 2);
    const Point rbps = bps1 + rotated(bps2 - bps1, -120);
    const Point p72 = E(7, 2), p252 = E(25, 2), e62 = E(6, 2), e142 = E(14, 2);
    Point llc = bps1;
    const Point d1 = rbps - bps1, d2 = p72 - e62;
    const double den = d2.y * d1.x - d2.x * d1.y;
    // llc is where the line from bps1 through rbps meets the line through e62 and p72. Nearly
    // parallel lines would divide by almost zero, so llc then stays at bps1.
    if (std::abs(den) > 1e-12)
        llc = bps1 + d1 * (((e62.x - bps1.x) * d2.y - (e62.y - bps1.y) * d2.x) / den);
    const Point w = e62 - llc;
    const Point w1 = rotated(w, -60), w2 = rotated(w1, -60);

    const auto children = [&](std::initializer_list<std::size_t> indices) {
        std::vector<HatChild> result;
        for (const std::size_t index : indices)
            result.push_back(patch.children[index]);
        return result;
    };
    // Outlines keep the vertex counts and order of the starting level (H 6, T 3, P 4, F 5),
    // because constructPatch applies the same edge numbers at every level.
    HatMetatile H{{llc, bps1, bps1 + w1, e142, e142 - w2, e62}, children({0, 9, 16, 27, 26, 6, 1, 8, 10, 15})};
    const Point A = H.outline[2];
    const Point B = H.outline[1] + (H.outline[4] - H.outline[5]);
    // Turning A − B by 60 degrees about B makes the triangle equilateral.
    const Point C = B + rotated(A - B, -60);
    HatMetatile T{{B, C, A}, children({11})};
    HatMetatile P{{p72, p72 + (bps1 - llc), bps1, llc}, children({7, 2, 3, 4, 28})};
    HatMetatile F{{bps2, E(24, 2), E(25, 0), p252, p252 + (llc - bps1)}, children({21, 20, 22, 23, 24, 25})};
    return {std::make_shared<const HatMetatile>(std::move(H)), std::make_shared<const HatMetatile>(std::move(T)),
            std::make_shared<const HatMetatile>(std::move(P)), std::make_shared<const HatMetatile>(std::move(F))};
}

void collectHats(const std::vector<HatChild>& children, const HatAffine& transform, std::vector<TilePolygon>& hats) {
    for (const HatChild& child : children) {
        // The child's map acts first, then the parent's; swapping them would misplace everything
        // below the top level.
        const HatAffine map = transform.after(child.transform);
        if (const auto* metatile = std::get_if<MetatilePtr>(&child.payload)) {
            collectHats((*metatile)->children, map, hats);
            continue;
        }
        TilePolygon hat;
        hat.reserve(13);
        for (const Point p : hatOutline())
            hat.push_back(map(p));
        hats.push_back(std::move(hat));
    }
}

}  // namespace

std::vector<TilePolygon> hatTiles(int depth, const platform::Rect& rect, double t,
                                  const platform::CancellationToken& cancellation) {
    if (!(t > 0) || !(rect.width > 0) || !(rect.height > 0))
        return {};
    Metatiles metatiles = initialMetatiles();
    // Depth 1 or less keeps the starting H with its 4 hats. Each step multiplies the count
    // steeply: depth 2 gives 25 hats, depth 3 gives 169 and the cap of 6 gives 54,289 before
    // culling.
    if (depth >= 2) {
        for (int step = 0; step < std::min(depth, 6) - 1; ++step) {
            if (cancellation.isCancelled())
                return {};
            metatiles = constructMetatiles(constructPatch(metatiles));
        }
    }
    // The mean of H's corners serves as its centre, and `base` moves that point to the middle of
    // the rectangle. With t = 100 one metatile unit becomes 20 points.
    Point c;
    for (const Point v : metatiles.H->outline)
        c += v;
    c = c / double(metatiles.H->outline.size());
    const double S = t / 5;
    const HatAffine base{S, 0, rect.midX() - S * c.x, 0, S, rect.midY() - S * c.y};
    std::vector<TilePolygon> hats;
    collectHats(metatiles.H->children, base, hats);
    // Strict comparisons keep hats whose box merely touches the rectangle. A kept hat can still
    // lie outside it, as only the boxes are compared.
    std::erase_if(hats, [&](const TilePolygon& hat) {
        const auto [minX, maxX] = std::ranges::minmax(hat, {}, &Point::x);
        const auto [minY, maxY] = std::ranges::minmax(hat, {}, &Point::y);
        return maxX.x < rect.minX() || minX.x > rect.maxX() || maxY.y < rect.minY() || minY.y > rect.maxY();
    });
    return hats;
}

}  // namespace penloom::HatTiling
