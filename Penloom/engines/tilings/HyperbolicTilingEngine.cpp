/*
 * Builds a tiling of the unit disc in the Poincaré model and turns it into one path. The corners
 * of a central tile come from the side count and valence; its copies are found by inverting known
 * tiles in the circles through their edges, with rounded grid keys rejecting repeats. Tiles stay
 * in these original coordinates until they are drawn: the view then moves the chosen centre to the
 * origin and, for the Klein model, converts the points. Edges, decoration and boundary are all
 * added in unit-disc coordinates, so the scaling onto the rectangle has to come last.
 */
#include "Penloom/engines/tilings/HyperbolicTilingEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/tilings/PointKey.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace penloom {

std::pair<int, int> hyperbolicSidesAndValence(int sides, int valence) noexcept {
    const int p = std::max(sides, 3);
    // The inequality is strict, hence floor plus one even when the quotient is whole: p = 3 gives
    // floor(6) + 1 = 7, p = 4 gives 5, p = 5 gives floor(3.33) + 1 = 4, and from p = 7 on the
    // result is 3.
    const int least = static_cast<int>(std::floor(2 + 4.0 / (p - 2))) + 1;
    return {p, std::max({valence, 3, least})};
}

namespace {

using platform::Point;
using HyperbolicTile = std::vector<Point>;
using std::numbers::pi;

constexpr double kGridScale = 10'000;

// The squared length, so limits compared with it are squares too: 1e-9 stands for a distance of
// about 3e-5.
[[nodiscard]] double norm(Point z) {
    return z.x * z.x + z.y * z.y;
}

// The plain average of the corners in disc coordinates, not a hyperbolic centre. The tile must
// have corners, since their count is the divisor.
[[nodiscard]] Point centroid(const HyperbolicTile& tile) {
    Point sum;
    for (const Point v : tile)
        sum += v;
    return {sum.x / double(tile.size()), sum.y / double(tile.size())};
}

struct GeodesicCircle {
    Point center;
    double radiusSquared;
};

/// The geodesic through a and b: the circle through them and the inverse of the first of them that is off the
/// centre. None when both are at the centre or the three points are collinear (a diameter).
[[nodiscard]] std::optional<GeodesicCircle> geodesicCircle(Point a, Point b) {
    Point u;
    if (norm(a) > 1e-9)
        u = a;
    else if (norm(b) > 1e-9)
        u = b;
    else
        return std::nullopt;
    // A geodesic meets the unit circle at right angles, so it also passes through the inverse u /
    // |u|² of each of its points. That supplies the third point that fixes the circle.
    const double inverse = 1 / norm(u);
    const Point c{u.x * inverse, u.y * inverse};
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    // d is zero for collinear points and would divide the centre's coordinates below; the negated
    // test also turns NaN away.
    if (!(std::abs(d) > 1e-12))
        return std::nullopt;
    const double a2 = norm(a), b2 = norm(b), c2 = norm(c);
    const Point o{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                  (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
    return GeodesicCircle{o, norm(a - o)};
}

/// The disc automorphism that moves `c` to the origin, and the Klein model's map.
class View {
public:
    View(Point c, HyperbolicModel model, int arcSamples) : c_(c), model_(model), arcSamples_(arcSamples) {}

    // Computes (z − c) / (1 − conj(c)·z), which keeps the unit disc in place. With c = (0.5, 0),
    // the point c goes to the origin and the origin goes to (−0.5, 0).
    [[nodiscard]] Point recentred(Point z) const {
        if (norm(c_) < 1e-12)
            return z;
        const Point numerator = z - c_;
        // 1 − conj(c)·z
        const Point denominator{1 - (c_.x * z.x + c_.y * z.y), -(c_.x * z.y - c_.y * z.x)};
        const double d2 = norm(denominator);
        if (!(d2 > 1e-12))
            return numerator;
        // Complex division: the numerator times the conjugate of the denominator, over the
        // denominator's squared length.
        return {(numerator.x * denominator.x + numerator.y * denominator.y) / d2,
                (numerator.y * denominator.x - numerator.x * denominator.y) / d2};
    }

    // Moves a Poincaré point outward along its radius to its Klein position: 0.5 from the centre
    // becomes 0.5 · 2 / 1.25 = 0.8. Recentring has to come first, because its formula holds for
    // Poincaré coordinates.
    [[nodiscard]] static Point klein(Point z) {
        const double s = 2 / (1 + norm(z));
        return {z.x * s, z.y * s};
    }

    /// The segment between two unrecentred points, as an open subpath.
    void addSegment(platform::Path& path, Point from, Point to) const {
        const Point a = recentred(from);
        const Point b = recentred(to);
        if (model_ == HyperbolicModel::klein) {
            path.moveTo(klein(a));
            path.lineTo(klein(b));
            return;
        }
        const auto circle = geodesicCircle(a, b);
        // An arc of so large a radius is almost straight within the disc, so a line replaces it;
        // the negated comparison sends a NaN radius the same way.
        if (!circle || !(std::sqrt(circle->radiusSquared) < 60)) {
            path.moveTo(a);
            path.lineTo(b);
            return;
        }
        const double r = std::sqrt(circle->radiusSquared);
        const Point o = circle->center;
        const double thetaA = std::atan2(a.y - o.y, a.x - o.x);
        const double thetaB = std::atan2(b.y - o.y, b.x - o.x);
        double delta = thetaB - thetaA;
        // The part of the circle inside the disc is less than a half turn, so the difference is
        // brought into −π … π. Angles 3 and −3 differ by −6, which becomes about 0.28 rather than
        // a trip round the outside.
        while (delta > pi)
            delta -= 2 * pi;
        while (delta < -pi)
            delta += 2 * pi;
        // With 28 samples for a half turn, a quarter turn gets 14 chords. Very short arcs still
        // get 2, so that they keep a bend.
        const int n = std::clamp(static_cast<int>(std::round(std::abs(delta) * arcSamples_ / pi)), 2, 64);
        for (int k = 0; k <= n; ++k) {
            const double theta = thetaA + delta * k / n;
            const Point point{o.x + r * std::cos(theta), o.y + r * std::sin(theta)};
            k == 0 ? path.moveTo(point) : path.lineTo(point);
        }
    }

    [[nodiscard]] HyperbolicModel model() const noexcept { return model_; }

private:
    Point c_;
    HyperbolicModel model_;
    int arcSamples_;
};

/// The tiles in discovery order, the central tile first; none when cancelled.
[[nodiscard]] std::vector<HyperbolicTile> enumerateTiles(const HyperbolicTile& central, int depthLimit,
                                                         std::size_t maxTiles,
                                                         const platform::CancellationToken& cancellation) {
    std::vector<HyperbolicTile> tiles{central};
    std::unordered_set<PointKey, PointKeyHash> visited{PointKey::of(centroid(central), kGridScale)};
    // Holds indices into `tiles` with their depth. Indices stay valid when the vector grows, which
    // pointers to its elements would not.
    std::deque<std::pair<std::size_t, int>> queue{{0, 0}};
    const std::size_t p = central.size();
    while (!queue.empty() && tiles.size() < maxTiles) {
        const auto [index, depth] = queue.front();
        queue.pop_front();
        if (depth >= depthLimit)
            continue;
        if (tiles.size() % 64 == 0 && cancellation.isCancelled())
            return {};
        for (std::size_t i = 0; i < p; ++i) {
            // Bound anew for each edge, because the push_back below may reallocate `tiles` and
            // leave an earlier reference dangling.
            const HyperbolicTile& tile = tiles[index];
            const auto circle = geodesicCircle(tile[i], tile[(i + 1) % p]);
            if (!circle)
                continue;
            HyperbolicTile reflected = tile;
            // Inversion moves each corner along its ray from the circle's centre to distance r² /
            // |v − o|. The two corners of the mirror edge lie on the circle and so stay put, up to
            // rounding.
            for (Point& v : reflected) {
                const double e2 = norm(v - circle->center);
                if (e2 > 1e-12) {
                    const double s = circle->radiusSquared / e2;
                    v = {circle->center.x + (v.x - circle->center.x) * s,
                         circle->center.y + (v.y - circle->center.y) * s};
                }
            }
            const Point middle = centroid(reflected);
            // The limit is 0.985 squared: tiles whose middle lies closer to the rim are neither
            // kept nor expanded.
            if (norm(middle) > 0.970225)
                continue;
            // The same tile is reached by several routes, at the least by reflecting it straight
            // back to its parent; its rounded middle identifies it.
            if (!visited.insert(PointKey::of(middle, kGridScale)).second)
                continue;
            tiles.push_back(std::move(reflected));
            if (tiles.size() >= maxTiles)
                return tiles;
            // A tile at the depth limit is kept but not expanded, so a limit of 1 gives the
            // central tile and its direct neighbours.
            queue.emplace_back(tiles.size() - 1, depth + 1);
        }
    }
    return tiles;
}

// Copies of a corner reached through different reflections differ by rounding; keys on the grid
// let them match.
[[nodiscard]] EdgeKey edgeKey(Point a, Point b) {
    return EdgeKey::of(PointKey::of(a, kGridScale), PointKey::of(b, kGridScale));
}

void addTileEdges(platform::Path& path, const std::vector<HyperbolicTile>& tiles, const View& view) {
    std::unordered_set<EdgeKey, PointKeyHash> drawn;
    for (const HyperbolicTile& tile : tiles) {
        for (std::size_t i = 0; i < tile.size(); ++i) {
            const Point a = tile[i];
            const Point b = tile[(i + 1) % tile.size()];
            if (drawn.insert(edgeKey(a, b)).second)
                view.addSegment(path, a, b);
        }
    }
}

// The outlines shrink in the model that is drawn, so that in the Klein disc they sit inside their tiles.
void addNestedOutlines(platform::Path& path, const std::vector<HyperbolicTile>& tiles, const View& view) {
    // Reused for each tile to spare allocations, so it must be cleared first.
    HyperbolicTile shown;
    for (const HyperbolicTile& tile : tiles) {
        shown.clear();
        for (const Point v : tile) {
            const Point z = view.recentred(v);
            shown.push_back(view.model() == HyperbolicModel::klein ? View::klein(z) : z);
        }
        const Point m = centroid(shown);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            // Each corner keeps 55 % of its distance from the middle: one that is 0.1 away ends up
            // 0.055 away.
            const Point point{m.x + (shown[k].x - m.x) * 0.55, m.y + (shown[k].y - m.y) * 0.55};
            k == 0 ? path.moveTo(point) : path.lineTo(point);
        }
        path.close();
    }
}

void addDualSegments(platform::Path& path, const std::vector<HyperbolicTile>& tiles, const View& view) {
    std::vector<Point> centres;
    centres.reserve(tiles.size());
    std::unordered_map<EdgeKey, std::vector<std::size_t>, PointKeyHash> edges;
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        centres.push_back(centroid(tiles[t]));
        const HyperbolicTile& tile = tiles[t];
        for (std::size_t i = 0; i < tile.size(); ++i)
            edges[edgeKey(tile[i], tile[(i + 1) % tile.size()])].push_back(t);
    }
    std::unordered_set<EdgeKey, PointKeyHash> drawn;
    for (const auto& [key, owners] : edges) {
        // An edge with a single owner lies on the rim of the enumerated patch and has no second
        // centre to join. For {7, 3} with one layer, 8 tiles give 14 segments: 7 from the central
        // tile and 7 round the ring.
        if (owners.size() != 2)
            continue;
        const Point from = centres[owners[0]];
        const Point to = centres[owners[1]];
        if (drawn.insert(edgeKey(from, to)).second)
            view.addSegment(path, from, to);
    }
}

}  // namespace

platform::Path HyperbolicTilingEngine::generatePath(const platform::Rect& rect,
                                                    const platform::CancellationToken& cancellation) const {
    if (!(rect.width > 0) || !(rect.height > 0))
        return {};
    const auto [p, q] = hyperbolicSidesAndValence(std::min(sides, kMaxSides), valence);
    if (cancellation.isCancelled())
        return {};
    // The squared distance of the corners from the centre. (p − 2)(q − 2) > 4 means π/p + π/q <
    // π/2, which keeps the upper cosine positive. For {7, 3} the ratio is about 0.0747 / 0.826 =
    // 0.090, so the radius is about 0.30.
    const double ratio = std::cos(pi / p + pi / q) / std::cos(pi / p - pi / q);
    if (!(ratio > 0))
        return {};
    const double radius = std::sqrt(ratio);
    HyperbolicTile central;
    for (int k = 0; k < p; ++k) {
        // Starting half a step round puts the edge between the last corner and the first square
        // across the positive x axis.
        const double theta = pi / p + k * 2 * pi / p;
        central.push_back({radius * std::cos(theta), radius * std::sin(theta)});
    }
    // Stays at the origin for face centring, where the central tile already sits. Centring affects
    // only the view, not which tiles are enumerated.
    Point c;
    if (centering == HyperbolicCentering::vertex)
        c = central[0];
    else if (centering == HyperbolicCentering::edge)
        c = {(central[0].x + central[1].x) / 2, (central[0].y + central[1].y) / 2};

    const int depthLimit = std::clamp(layers, 1, kMaxLayers);
    const auto tileLimit = static_cast<std::size_t>(std::clamp(maxTiles, 1, kMaxTiles));
    const std::vector<HyperbolicTile> tiles = enumerateTiles(central, depthLimit, tileLimit, cancellation);
    if (tiles.empty() || cancellation.isCancelled())
        return {};

    const View view(c, model, std::clamp(arcSamples, 1, kMaxArcSamples));
    platform::Path path;
    addTileEdges(path, tiles, view);
    if (cancellation.isCancelled())
        return path;
    if (decoration == HyperbolicDecoration::nested)
        addNestedOutlines(path, tiles, view);
    else if (decoration == HyperbolicDecoration::dual)
        addDualSegments(path, tiles, view);
    if (showBoundary)
        path.addEllipse({-1, -1, 2, 2});
    // The disc fills the largest circle that fits in the middle of the rectangle: 400 by 300 gives
    // a radius of 150.
    const double s = std::min(rect.width, rect.height) / 2;
    path.transform({s, 0, 0, s, rect.midX(), rect.midY()});
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
