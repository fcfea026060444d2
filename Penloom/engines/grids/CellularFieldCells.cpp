/*
 * Builds the polygons of a cellular field, selects among them by size and turns them into paths.
 * Triangles become cells directly, while a Voronoi cell starts as the whole rectangle and is cut
 * by one bisector per Delaunay neighbour. Cell and point indices agree after building, but
 * filtering drops and reorders cells, so anything that relies on that match has to come before it.
 * Outlines are drawn cell by cell, or as single edges with a set of keys that suppresses repeats.
 */
#include "Penloom/engines/grids/CellularFieldCells.h"

#include "Penloom/engines/RankSelection.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace penloom {
using platform::Point;

namespace {

Polygon rectanglePolygon(const platform::Rect& rect) {
    return {
        {rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
}

double cellArea(const Polygon& cell) noexcept {
    return std::abs(signedPolygonArea(cell));
}

std::int64_t thousandths(double coordinate) noexcept {
    // Kept inside the integer range; coordinates of a drawing are far smaller.
    return std::int64_t(std::clamp(std::round(coordinate * 1000), -9e18, 9e18));
}

// Mixes the four parts in a fixed order. Both directions of a segment hash alike because the key's
// constructor has already ordered the ends.
struct DedupedEdgeKeyHash {
    std::size_t operator()(const DedupedEdgeKey& key) const noexcept {
        std::uint64_t hash = 0xcbf29ce484222325;
        for (const std::int64_t part : {key.lowX, key.lowY, key.highX, key.highY})
            hash = (hash ^ std::uint64_t(part)) * 0x100000001b3;
        return std::size_t(hash);
    }
};

}  // namespace

DedupedEdgeKey::DedupedEdgeKey(Point from, Point to) noexcept {
    std::int64_t x1 = thousandths(from.x), y1 = thousandths(from.y);
    std::int64_t x2 = thousandths(to.x), y2 = thousandths(to.y);
    // Orders the ends by x, then y: (5, 1) to (2, 7) and its reverse both give low (2000, 7000)
    // and high (5000, 1000). So `lowY` may exceed `highY`.
    if (x1 > x2 || (x1 == x2 && y1 > y2)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    lowX = x1;
    lowY = y1;
    highX = x2;
    highY = y2;
}

// Walks the edges once, keeping vertices on the site's side and adding a point where an edge
// crosses the bisector. The result is empty when no vertex lies on that side.
Polygon clipToHalfPlane(const Polygon& polygon, Point site, Point neighbor) {
    if (polygon.empty())
        return polygon;
    const Point middle = (site + neighbor) * 0.5;
    const Point d = site - middle;
    // Coinciding points have no bisector, so the polygon stays whole. The negated comparison also
    // catches a distance that is not a number.
    if (!(std::hypot(d.x, d.y) > 1e-12))
        return polygon;
    // Positive towards `site`, zero on the bisector. For site (2, 5) and neighbour (6, 5) the line
    // is x = 4, and x = 0 gives 8 while x = 10 gives −12.
    const auto side = [&](Point v) { return d.x * (v.x - middle.x) + d.y * (v.y - middle.y); };
    Polygon clipped;
    clipped.reserve(polygon.size() + 1);
    Point previous = polygon.back();
    double previousSide = side(previous);
    for (const Point current : polygon) {
        const double currentSide = side(current);
        const auto crossing = [&] {
            // Called only when one end is negative and the other is not, so the divisor is not
            // zero. With 8 and −12, f = 8 ÷ 20 = 0.4, which puts the crossing at x = 4.
            const double f = previousSide / (previousSide - currentSide);
            return Point{previous.x + (current.x - previous.x) * f, previous.y + (current.y - previous.y) * f};
        };
        if (currentSide >= 0) {
            if (previousSide < 0)
                clipped.push_back(crossing());
            clipped.push_back(current);
        } else if (previousSide >= 0) {
            clipped.push_back(crossing());
        }
        previous = current;
        previousSide = currentSide;
    }
    return clipped;
}

std::vector<Polygon> buildCells(CellularFieldType type, std::span<const DelaunayTriangle> triangles,
                                std::span<const Point> points, const platform::Rect& rect,
                                const platform::CancellationToken& cancellation) {
    std::vector<Polygon> cells;
    // Triangle cells are not clipped to `rect`, and this branch does not look at the cancellation
    // token.
    if (type == CellularFieldType::delaunay) {
        cells.reserve(triangles.size());
        for (const DelaunayTriangle& t : triangles)
            cells.push_back(
                {points[std::size_t(t.vertexA)], points[std::size_t(t.vertexB)], points[std::size_t(t.vertexC)]});
        return cells;
    }
    if (points.empty())
        return cells;
    // Each point's neighbours, sorted and without repeats.
    std::vector<std::vector<std::int32_t>> neighbours(points.size());
    for (const DelaunayTriangle& t : triangles) {
        const std::array vertices{t.vertexA, t.vertexB, t.vertexC};
        for (const std::int32_t i : vertices)
            for (const std::int32_t j : vertices)
                if (i != j)
                    neighbours[std::size_t(i)].push_back(j);
    }
    const Polygon whole = rectanglePolygon(rect);
    cells.reserve(points.size());
    for (std::size_t p = 0; p < points.size(); ++p) {
        if (cancellation.isCancelled())
            return cells;
        auto& around = neighbours[p];
        // Two triangles that share an edge list the same neighbour twice. Sorting also makes the
        // order of cuts, and so the rounding, independent of the order of the triangles.
        std::ranges::sort(around);
        around.erase(std::unique(around.begin(), around.end()), around.end());
        // A point of no triangle has no neighbours: it gets no cell rather than the whole rectangle.
        if (around.empty()) {
            cells.emplace_back();
            continue;
        }
        Polygon cell = whole;
        for (const std::int32_t q : around) {
            if (std::size_t(q) >= points.size())
                continue;
            cell = clipToHalfPlane(cell, points[p], points[std::size_t(q)]);
            // Nothing with an area is left, so further cuts are pointless; the remains become an
            // empty cell below.
            if (cell.size() <= 2)
                break;
        }
        if (cell.size() < 3)
            cell.clear();
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<Polygon> filterCellsByAreaRank(std::vector<Polygon> cells, const platform::ClosedRange<double>& range) {
    std::erase_if(cells, [](const Polygon& cell) { return cell.size() < 3; });
    std::vector<std::pair<double, std::size_t>> order;
    order.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        order.emplace_back(cellArea(cells[i]), i);
    // Equal areas keep their input order, so the selection is repeatable.
    std::ranges::stable_sort(order, {}, &std::pair<double, std::size_t>::first);
    std::vector<Polygon> kept;
    const std::size_t count = order.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Five cells have the ranks 0, 0.25, 0.5, 0.75 and 1. A single cell gets 0, as the
        // division would be 0 ÷ 0.
        const double rank = count == 1 ? 0 : double(k) / double(count - 1);
        if (isRankSelected(rank, range))
            kept.push_back(std::move(cells[order[k].second]));
    }
    return kept;
}

void appendRoundedPolygon(std::span<const Point> polygon, platform::Path& path, double radius) {
    const std::size_t n = polygon.size();
    if (n < 3)
        return;
    // Wraps around the polygon. Callers add n − 1 to reach the previous corner, because
    // subtracting 1 from an unsigned 0 would wrap to a huge number.
    const auto at = [&](std::size_t i) { return polygon[i % n]; };
    std::vector<double> radii(n, 0);
    std::vector<double> tangents(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = at(i) - at(i + n - 1);
        const Point b = at(i + 1) - at(i);
        const double la = std::hypot(a.x, a.y);
        const double lb = std::hypot(b.x, b.y);
        // A corner next to a repeated point has no direction, so its radius stays 0 and it is not
        // rounded.
        if (!(la > 1e-9) || !(lb > 1e-9))
            continue;
        const double cosine = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0, 1.0);
        // The angle between the two edge directions is the turn at the corner, and an arc of
        // radius r touches the edges r · tan(turn ÷ 2) from it. In a square of side 10 with radius
        // 8, t = 1 and half = 5, so r becomes 5 and neighbouring arcs meet at mid-edge.
        const double t = std::tan(std::acos(cosine) * 0.5);
        const double half = std::min(la, lb) * 0.5;
        double r = std::min(half, radius);
        if (t > 1e-9)
            r = std::min(half / t, r);
        radii[i] = r;
        tangents[i] = r * t;
    }
    const Point last = polygon[n - 1];
    const Point first = polygon[0];
    const double closing = std::hypot(first.x - last.x, first.y - last.y);
    // The path starts on the closing edge, where the arc of corner 0 begins: in that square at (10
    // − 5) ÷ 10 = 0.5 of the edge. Closing then joins the last arc to this point.
    const double f = closing > 0 ? std::max(closing - tangents[0], 0.0) / closing : 0;
    path.moveTo(last + (first - last) * f);
    for (std::size_t i = 0; i < n; ++i)
        path.addTangentArc(at(i), at(i + 1), radii[i]);
    path.close();
}

platform::Path closedCellsPath(std::span<const Polygon> cells, double cornerRadius,
                               const platform::CancellationToken& cancellation) {
    platform::Path path;
    for (const Polygon& cell : cells) {
        if (cell.size() < 3)
            continue;
        // A cancelled call returns the outlines added so far.
        if (cancellation.isCancelled())
            return path;
        if (cornerRadius > 0) {
            appendRoundedPolygon(cell, path, cornerRadius);
            continue;
        }
        path.addLines(cell, true);
    }
    return path;
}

platform::Path dedupedCellEdgesPath(std::span<const Polygon> cells, const platform::CancellationToken& cancellation) {
    platform::Path path;
    std::unordered_set<DedupedEdgeKey, DedupedEdgeKeyHash> drawn;
    for (const Polygon& cell : cells) {
        if (cell.size() < 3)
            continue;
        if (cancellation.isCancelled())
            return path;
        for (std::size_t i = 0; i < cell.size(); ++i) {
            const Point from = cell[i];
            const Point to = cell[(i + 1) % cell.size()];
            // The two cells of an edge compute its ends separately and usually run along it in
            // opposite directions; the key's rounding and ordering let the second one be
            // recognised.
            if (drawn.insert(DedupedEdgeKey(from, to)).second) {
                path.moveTo(from);
                path.lineTo(to);
            }
        }
    }
    return path;
}

}  // namespace penloom
