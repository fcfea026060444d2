/*
 * Builds pentagons by taking the dual of a tiling. `polygons` has a source tiling made over an
 * enlarged rectangle and passes it to `dualPentagons`, which groups tile centroids by shared
 * vertex and joins each group of five in angular order. Nothing is clipped back to the rectangle
 * here, so the result can reach beyond it.
 */
#include "Penloom/engines/tilings/PentagonalTessellationGenerator.h"

#include "Penloom/engines/tilings/RegularTessellationGenerator.h"
#include "Penloom/engines/tilings/TilingLattice.h"
#include "Penloom/geometry/Units.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace penloom::PentagonalTessellationGenerator {

using platform::Point;

std::vector<TilePolygon> polygons(TessellationType type, const platform::Rect& rect, double s) {
    // Four tiles and a millimetre more on every side, so the pentagons missing along the source's border lie outside.
    const double g = 4 * s + pointsFromMillimeters(1);
    // With `s` = 10 and a width of 100, `g` is a little over 40 and the grown width a little over
    // 180.
    const platform::Rect grown{rect.minX() - g, rect.minY() - g, std::abs(rect.width) + 2 * g,
                               std::abs(rect.height) + 2 * g};
    switch (type) {
    case TessellationType::cairo:
        return dualPentagons(RegularTessellationGenerator::snubSquare(grown, s));
    case TessellationType::prismatic:
        return dualPentagons(RegularTessellationGenerator::elongatedTriangular(grown, s));
    case TessellationType::floret:
        return dualPentagons(RegularTessellationGenerator::snubHexagonal(grown, s));
    default:
        return {};
    }
}

std::vector<TilePolygon> dualPentagons(const std::vector<TilePolygon>& source) {
    struct Adjacency {
        Point centroid;
        Point vertex;
    };
    std::unordered_map<PointKey, std::size_t, PointKeyHash> index;
    std::vector<std::vector<Adjacency>> entries;
    for (const TilePolygon& tile : source) {
        if (tile.empty())
            continue;
        const Point c = tiling::centroidOf(tile);
        for (const Point v : tile) {
            // Corners are matched on a grid of 1/100, so 12.341 and 12.339 both give 1234. The
            // stored index is that of the list appended next.
            const auto [found, added] = index.try_emplace(PointKey::of(v, 100), entries.size());
            if (added)
                entries.emplace_back();
            entries[found->second].push_back({c, v});
        }
    }
    std::vector<TilePolygon> pentagons;
    for (const auto& entry : entries) {
        // Vertices on the source's rim have fewer tiles around them and drop out here.
        if (entry.size() != 5)
            continue;
        const Point v = entry.front().vertex;
        std::vector<std::pair<double, Point>> around;
        for (const Adjacency& a : entry)
            around.emplace_back(std::atan2(a.centroid.y - v.y, a.centroid.x - v.x), a.centroid);
        // Ascending `atan2` angles about the vertex turn the centroids, gathered in tile order,
        // into a ring that doesn't cross itself.
        std::ranges::stable_sort(around, {}, &std::pair<double, Point>::first);
        TilePolygon pentagon;
        for (const auto& [angle, point] : around)
            pentagon.push_back(point);
        pentagons.push_back(std::move(pentagon));
    }
    return pentagons;
}

}  // namespace penloom::PentagonalTessellationGenerator
