/*
 * Scatters seed points over a rectangle, joins them into triangles, evens them out and draws the
 * result as edges or as cells. The steps depend on each other: triangles hold indices into the
 * point list, so each relaxation pass is followed by a new triangulation before anything reads
 * them again. With plain settings the triangles go straight to one of the two edge drawers, which
 * share one thinning test. An area range, inset, corner radius or closed outlines lead to whole
 * polygons instead.
 */
#include "Penloom/engines/grids/CellularFieldEngine.h"

#include "Penloom/engines/SeedPoints.h"
#include "Penloom/engines/grids/CellularFieldCells.h"
#include "Penloom/geometry/clipping/RectangleClipping.h"
#include "Penloom/geometry/triangulation/DelaunayTriangulation.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace penloom {
using platform::Point;
using Edge = DelaunayTriangle::Edge;

// Vertex indices must refer to this same `points` list. Positions are written back only after all
// the centres are summed, so no centre is computed from a point that has already moved.
std::vector<Point> relaxPoints(std::vector<Point> points, std::span<const DelaunayTriangle> triangles,
                               const platform::Rect& rect) {
    struct Sum {
        double x = 0, y = 0;
        int count = 0;
    };
    std::vector<Sum> sums(points.size());
    for (const DelaunayTriangle& t : triangles) {
        const Point centre = circumcircleCenter(points[std::size_t(t.vertexA)], points[std::size_t(t.vertexB)],
                                                points[std::size_t(t.vertexC)]);
        for (const std::int32_t vertex : {t.vertexA, t.vertexB, t.vertexC}) {
            Sum& sum = sums[std::size_t(vertex)];
            sum.x += centre.x;
            sum.y += centre.y;
            ++sum.count;
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Centres at (0, 0), (30, 0) and (30, 30) give the mean (20, 10); in a rectangle whose x
        // ends at 15 the point lands on (15, 10). The count test also avoids a division by zero.
        if (const Sum& sum = sums[i]; sum.count >= 1) {
            const double x = std::min(std::max(sum.x / sum.count, rect.minX()), rect.maxX());
            const double y = std::min(std::max(sum.y / sum.count, rect.minY()), rect.maxY());
            points[i] = {x, y};
        }
    }
    return points;
}

bool edgeIsKept(std::int32_t lowIndex, std::int32_t highIndex, std::int64_t seed, double probability) noexcept {
    if (probability >= 1)
        return true;
    if (!(probability > 0))
        return false;
    // Unsigned arithmetic, so overflow wraps and is well defined. Changing a constant, or swapping
    // the two indices, would thin a different set of edges for the same seed.
    const std::uint64_t h = (std::uint64_t(seed) + std::uint64_t(std::int64_t(lowIndex)) * 0x9E3779B97F4A7C15 +
                             std::uint64_t(std::int64_t(highIndex)) * 0xBF58476D1CE4E5B9) *
                                0x5851F42D4C957F2D +
                            0x14057B7EF767814F;
    // The top 53 bits scaled by 2^-53 give a number from 0 up to but not including 1. A hash of
    // 2^63 gives 0.5: kept at probability 0.6, dropped at 0.5. Raising the probability adds edges
    // without losing those already kept.
    return double(h >> 11) * 0x1p-53 < probability;
}

platform::Path delaunayEdgesPath(std::span<const DelaunayTriangle> triangles, std::span<const Point> points,
                                 std::int64_t seed, double keepProbability) {
    platform::Path path;
    std::unordered_set<std::uint64_t> seen;
    seen.reserve(triangles.size() * 2);
    for (const DelaunayTriangle& t : triangles) {
        for (const Edge edge : t.edges()) {
            // An edge inside the mesh is listed by both its triangles; the second listing is
            // skipped. Triangles 0-1-2 and 1-2-3 list six edges and draw at most five.
            if (!seen.insert(edge.key()).second)
                continue;
            if (edgeIsKept(edge.lowIndex, edge.highIndex, seed, keepProbability)) {
                path.moveTo(points[std::size_t(edge.lowIndex)]);
                path.lineTo(points[std::size_t(edge.highIndex)]);
            }
        }
    }
    return path;
}

platform::Path voronoiEdgesPath(std::span<const DelaunayTriangle> triangles, std::span<const Point> points,
                                bool clipToBounds, std::int64_t seed, double keepProbability,
                                const platform::Rect& rect) {
    std::vector<Point> centres;
    centres.reserve(triangles.size());
    for (const DelaunayTriangle& t : triangles)
        centres.push_back(circumcircleCenter(points[std::size_t(t.vertexA)], points[std::size_t(t.vertexB)],
                                             points[std::size_t(t.vertexC)]));
    // The triangles of each edge, grouped by sorting the edges; edges come out in index order.
    std::vector<std::pair<Edge, std::size_t>> uses;
    uses.reserve(triangles.size() * 3);
    for (std::size_t i = 0; i < triangles.size(); ++i)
        for (const Edge edge : triangles[i].edges())
            uses.emplace_back(edge, i);
    // Brings the uses of an edge next to each other, as the loop below needs; being stable, it
    // leaves the triangles of one edge in ascending order.
    std::ranges::stable_sort(uses, {}, &std::pair<Edge, std::size_t>::first);

    // Length given to the rays that leave the hull, in place of infinity. It exceeds the diagonal
    // of the rectangle, so without clipping a ray cannot have both ends inside and is not drawn.
    const double far = 20 * std::max(rect.width, rect.height);
    platform::Path path;
    const auto add = [&](Point from, Point to) {
        if (clipToBounds) {
            if (const auto clipped = clipSegment({from, to}, rect)) {
                path.moveTo(clipped->start);
                path.lineTo(clipped->end);
            }
        } else if (rect.contains(from) && rect.contains(to)) {
            path.moveTo(from);
            path.lineTo(to);
        }
    };
    // Each round handles one run of equal edges, from `first` up to but not including `last`. The
    // step at the end must also happen for thinned edges, or the loop would not advance.
    for (std::size_t first = 0; first < uses.size();) {
        std::size_t last = first + 1;
        while (last < uses.size() && uses[last].first == uses[first].first)
            ++last;
        const auto [lo, hi] = uses[first].first;
        const std::size_t count = last - first;
        if (edgeIsKept(lo, hi, seed, keepProbability)) {
            // An edge with a single triangle lies on the hull. Its Voronoi edge has no second
            // centre to end at, so it becomes a ray.
            if (count == 1) {
                const DelaunayTriangle& t = triangles[uses[first].second];
                const std::int32_t other = t.vertexA != lo && t.vertexA != hi
                                               ? t.vertexA
                                               : (t.vertexB != lo && t.vertexB != hi ? t.vertexB : t.vertexC);
                const Point low = points[std::size_t(lo)];
                const Point high = points[std::size_t(hi)];
                const Point e = high - low;
                const double length = std::hypot(e.x, e.y);
                // Shorter edges give no usable direction, and dividing by their length could fail.
                if (length >= 1e-9) {
                    Point normal{-e.y / length, e.x / length};
                    const Point away = (low + high) * 0.5 - points[std::size_t(other)];
                    // Turns the normal away from the third corner. For an edge from (0, 0) to (10,
                    // 0) with the third corner at (5, 8), the normal starts as (0, 1), `away` is
                    // (0, -8), the product is -8, and the ray goes along (0, -1).
                    if (normal.x * away.x + normal.y * away.y < 0)
                        normal = -normal;
                    const Point centre = centres[uses[first].second];
                    add(centre, centre + normal * far);
                }
            } else if (count == 2) {
                add(centres[uses[first].second], centres[uses[first + 1].second]);
            }
        }
        first = last;
    }
    return path;
}

platform::Path CellularFieldEngine::generatePath(const platform::Rect& rect,
                                                 const platform::CancellationToken& cancellation) const {
    if (density < 3 || cancellation.isCancelled() || !rect.isFinite() || !(rect.width > 0) || !(rect.height > 0))
        return {};
    const int count = std::min(density, kMaxDensity);
    std::vector<Point> points = distribution == SeedDistribution::halton
                                    ? haltonPoints(count, 2, 3, rect)
                                    : randomPoints(count, std::uint64_t(seed), rect);
    std::vector<DelaunayTriangle> triangles = DelaunayTriangulation::triangulate(points, rect, cancellation);
    for (int pass = 0; pass < std::min(lloydIterations, kMaxLloydIterations); ++pass) {
        if (cancellation.isCancelled())
            return {};
        points = relaxPoints(std::move(points), triangles, rect);
        triangles = DelaunayTriangulation::triangulate(points, rect, cancellation);
    }
    // Catches a cancellation during the last triangulation, before its triangles are drawn.
    if (cancellation.isCancelled())
        return {};

    // On the cell route `clipToBounds` and `edgeKeepProbability` have no effect, as neither is
    // passed on.
    const bool drawsCells = cellAreaRange || cellInset > 0 || cornerRadius > 0 || emitClosedCells;
    if (!drawsCells) {
        return type == CellularFieldType::delaunay
                   ? delaunayEdgesPath(triangles, points, seed, edgeKeepProbability)
                   : voronoiEdgesPath(triangles, points, clipToBounds, seed, edgeKeepProbability, rect);
    }
    std::vector<Polygon> cells = buildCells(type, triangles, points, rect, cancellation);
    // Ranking comes before the inset, so it compares full cell areas.
    if (cellAreaRange)
        cells = filterCellsByAreaRank(std::move(cells), *cellAreaRange);
    // Uses the capped count. A 400 × 300 rectangle with 300 points gives 20, so an inset of 0.1 is
    // 2 and a corner radius of 0.5 is 5.
    const double unit = std::sqrt(rect.width * rect.height / count);
    if (cellInset > 0) {
        std::vector<Polygon> inset;
        inset.reserve(cells.size());
        // A cell for which `insetPolygon` returns nothing is left out.
        for (const Polygon& cell : cells)
            if (auto shrunk = insetPolygon(cell, cellInset * unit))
                inset.push_back(std::move(*shrunk));
        cells = std::move(inset);
    }
    if (cellInset > 0 || emitClosedCells || cornerRadius > 0)
        return closedCellsPath(cells, cornerRadius > 0 ? cornerRadius * unit * 0.5 : 0, cancellation);
    // Reached when the area range is the sole reason for building cells.
    return dedupedCellEdgesPath(cells, cancellation);
}

}  // namespace penloom
