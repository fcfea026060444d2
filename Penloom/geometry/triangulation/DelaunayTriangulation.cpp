#include "Penloom/geometry/triangulation/DelaunayTriangulation.h"

#include "Penloom/geometry/triangulation/TriangleIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace penloom {
using platform::Point;

namespace {

struct PointHash {
    std::size_t operator()(const std::pair<double, double>& point) const noexcept {
        return std::hash<double>{}(point.first) * 0x9E3779B97F4A7C15 ^ std::hash<double>{}(point.second);
    }
};

}  // namespace

Point circumcircleCenter(Point a, Point b, Point c) noexcept {
    const double d = (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)) * 2;
    if (std::abs(d) < 1e-12)
        return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
    const double sa = a.x * a.x + a.y * a.y;
    const double sb = b.x * b.x + b.y * b.y;
    const double sc = c.x * c.x + c.y * c.y;
    return {(sa * (b.y - c.y) + sb * (c.y - a.y) + sc * (a.y - b.y)) / d,
            (sa * (c.x - b.x) + sb * (a.x - c.x) + sc * (b.x - a.x)) / d};
}

std::vector<DelaunayTriangle> DelaunayTriangulation::triangulate(std::span<const Point> points,
                                                                 const platform::Rect& rect,
                                                                 const platform::CancellationToken& cancellation) {
    const std::size_t count = points.size();
    const double extent = std::max(rect.width, rect.height);
    if (count < 3 || !(extent > 0) || !rect.isFinite() ||
        count > std::size_t(std::numeric_limits<std::int32_t>::max() - 3))
        return {};
    // The enclosing vertices, 10 × the extent out; the index takes them as infinitely far in the same directions.
    const double margin = extent * 10;
    std::vector<Point> all(points.begin(), points.end());
    for (const Point direction : TriangleIndex::enclosingDirections)
        all.push_back(Point{rect.minX(), rect.minY()} + direction * margin);

    const auto n = std::int32_t(count);
    TriangleIndex index(rect, count);
    index.insert(index.cached({n, n + 1, n + 2}, all));

    // An exact repeat of an inserted point lies on circles through that point, where rounding could count it as
    // inside; it is passed over, as exact arithmetic would.
    std::unordered_set<std::pair<double, double>, PointHash> inserted;
    inserted.reserve(count);
    std::vector<std::size_t> bad;
    std::vector<std::pair<DelaunayTriangle::Edge, int>> boundary;
    for (std::int32_t p = 0; p < n; ++p) {
        if (p % 1024 == 1023 && cancellation.isCancelled())
            return {};
        const Point point = all[std::size_t(p)];
        if (!std::isfinite(point.x) || !std::isfinite(point.y) ||
            !inserted.emplace(point.x + 0.0, point.y + 0.0).second)
            continue;
        index.slotsWithCircumcircleContaining(point.x, point.y, bad);
        boundary.clear();
        for (const std::size_t slot : bad) {
            for (const DelaunayTriangle::Edge edge : index[slot].triangle.edges()) {
                const auto found = std::ranges::find(boundary, edge, &std::pair<DelaunayTriangle::Edge, int>::first);
                if (found == boundary.end())
                    boundary.emplace_back(edge, 1);
                else
                    ++found->second;
            }
        }
        for (const std::size_t slot : bad)
            index.remove(slot);
        for (const auto& [edge, uses] : boundary)
            if (uses == 1)
                index.insert(index.cached({edge.lowIndex, edge.highIndex, p}, all));
    }
    std::vector<DelaunayTriangle> triangles = index.liveTriangles();
    std::erase_if(triangles,
                  [n](const DelaunayTriangle& t) { return t.vertexA >= n || t.vertexB >= n || t.vertexC >= n; });
    return triangles;
}

}  // namespace penloom
