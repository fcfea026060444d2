#pragma once

#include "Penloom/engines/grids/CellularFieldParameters.h"
#include "Penloom/geometry/PolygonOperations.h"
#include "Penloom/geometry/triangulation/DelaunayTriangle.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

#include <span>
#include <vector>

namespace penloom {

// The cells of a cellular field and their drawing. A cell is a polygon; an empty one stands for a point without a
// cell, so that Voronoi cell i stays that of point i, and is never drawn.

/// One triangle polygon per triangle (delaunay), or one Voronoi cell per point cut out of `rect`. A point that is
/// a vertex of no triangle has no cell. Once cancelled, the cells built so far.
[[nodiscard]] std::vector<Polygon> buildCells(CellularFieldType type, std::span<const DelaunayTriangle> triangles,
                                              std::span<const platform::Point> points, const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation);

/// The part of `polygon` on the side of `site` of the bisector between `site` and `neighbor`.
[[nodiscard]] Polygon clipToHalfPlane(const Polygon& polygon, platform::Point site, platform::Point neighbor);

/// The cells of at least 3 points, by ascending area (stable), whose rank k ÷ (n − 1) lies in `range`.
[[nodiscard]] std::vector<Polygon> filterCellsByAreaRank(std::vector<Polygon> cells,
                                                         const platform::ClosedRange<double>& range);

/// Each cell as a closed outline, its corners rounded by up to `cornerRadius` points.
[[nodiscard]] platform::Path closedCellsPath(std::span<const Polygon> cells, double cornerRadius,
                                             const platform::CancellationToken& cancellation);

/// A closed subpath along `polygon` whose corners are arcs of up to `radius`, never over half an edge.
void appendRoundedPolygon(std::span<const platform::Point> polygon, platform::Path& path, double radius);

/// The edges of the cells, each edge shared by two cells drawn once, in the direction of the first.
[[nodiscard]] platform::Path dedupedCellEdgesPath(std::span<const Polygon> cells,
                                                  const platform::CancellationToken& cancellation);

/// A segment in thousandths of a point, whichever way it runs.
struct DedupedEdgeKey {
    std::int64_t lowX, lowY, highX, highY;

    DedupedEdgeKey(platform::Point from, platform::Point to) noexcept;
    bool operator==(const DedupedEdgeKey&) const = default;
};

}  // namespace penloom
