#pragma once

#include "Penloom/engines/tilings/TessellationGeometry.h"

#include <vector>

namespace penloom {

/// Star polygons and star compounds on a lattice, touching tip to tip, with the gaps between them; and stellation.
/// `t` is the distance between neighbouring star centres, in points; the stars' outer radius is t / 2.
namespace StarTessellationGenerator {

using Tiles = std::vector<TilePolygon>;

/// Stars of `points` (6 or 12) tips on the triangular lattice, with their gaps.
[[nodiscard]] Tiles starPolygons(int points, double ratio, const platform::Rect& rect, double t);
/// Eight-pointed stars on the square lattice, with their gaps.
[[nodiscard]] Tiles octagrams(double ratio, const platform::Rect& rect, double t);
/// Two regular `sides`-gons (3 or 6) per point of the triangular lattice, with the gaps of their star outline.
[[nodiscard]] Tiles compounds(int sides, double ratio, const platform::Rect& rect, double t);
/// Two squares per point of the square lattice, with their gaps.
[[nodiscard]] Tiles squareCompounds(double ratio, const platform::Rect& rect, double t);
/// `compounds` with each pair of polygons given as the pieces they cut each other into: the overlap in the middle
/// and a triangle at each tip, none of them overlapping another tile. `ratio` is the star outline's.
[[nodiscard]] Tiles compoundCells(int sides, double ratio, const platform::Rect& rect, double t);
/// `squareCompounds` given as pieces in the same way.
[[nodiscard]] Tiles squareCompoundCells(double ratio, const platform::Rect& rect, double t);
/// Each edge's midpoint pushed away from the centre by `amount` of its distance, after the edge's first vertex.
[[nodiscard]] TilePolygon stellate(const TilePolygon& polygon, double amount);

}  // namespace StarTessellationGenerator
}  // namespace penloom
