#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/grids/CellularFieldParameters.h"
#include "Penloom/geometry/triangulation/DelaunayTriangle.h"

#include <span>
#include <vector>

namespace penloom {

/// The Voronoi cells or Delaunay triangles of seed points scattered over the rectangle, drawn as bare edges or as
/// cells that may be ranked by area, shrunk and rounded.
struct CellularFieldEngine final : PatternEngine, CellularFieldParameters {
    /// Caps on counts from documents: the seed points, and the relaxation passes, each a new triangulation.
    static constexpr int kMaxDensity = 20'000;
    static constexpr int kMaxLloydIterations = 10;

    CellularFieldEngine() = default;
    explicit CellularFieldEngine(const CellularFieldParameters& parameters) : CellularFieldParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

/// Each point moved to the mean of the circumcentres of its triangles, kept inside `rect`; a point of no triangle
/// stays.
[[nodiscard]] std::vector<platform::Point> relaxPoints(std::vector<platform::Point> points,
                                                       std::span<const DelaunayTriangle> triangles,
                                                       const platform::Rect& rect);

/// Whether the edge between two points survives thinning: a hash of the seed and the indices, not of the order of
/// visiting. A probability of 1 or more keeps every edge; 0, less or NaN none.
[[nodiscard]] bool edgeIsKept(std::int32_t lowIndex, std::int32_t highIndex, std::int64_t seed,
                              double probability) noexcept;

/// Every triangle edge once, each thinned by `edgeIsKept`.
[[nodiscard]] platform::Path delaunayEdgesPath(std::span<const DelaunayTriangle> triangles,
                                               std::span<const platform::Point> points, std::int64_t seed,
                                               double keepProbability);

/// The Voronoi edges between the circumcentres of neighbouring triangles, with rays outwards from the hull; cut at
/// `rect` when clipping, otherwise only those that lie inside it.
[[nodiscard]] platform::Path voronoiEdgesPath(std::span<const DelaunayTriangle> triangles,
                                              std::span<const platform::Point> points, bool clipToBounds,
                                              std::int64_t seed, double keepProbability, const platform::Rect& rect);

}  // namespace penloom
