#pragma once

#include "Penloom/engines/tilings/TessellationGeometry.h"

#include <vector>

namespace penloom {

/// The tiles of the regular and semi-regular lattice tilings, unrotated and centred on the rectangle, covering it
/// with a margin. `s` is the edge length of every tile, in points.
namespace RegularTessellationGenerator {

using Tiles = std::vector<TilePolygon>;

[[nodiscard]] TilePolygon hexagon(platform::Point center, double radius);
[[nodiscard]] Tiles triangular(const platform::Rect& rect, double s);
[[nodiscard]] Tiles square(const platform::Rect& rect, double s);
[[nodiscard]] Tiles hexagonal(const platform::Rect& rect, double s);
[[nodiscard]] Tiles cubes(const platform::Rect& rect, double s);
[[nodiscard]] Tiles trihexagonal(const platform::Rect& rect, double s);
[[nodiscard]] Tiles truncatedSquare(const platform::Rect& rect, double s);
[[nodiscard]] Tiles truncatedHexagonal(const platform::Rect& rect, double s);
[[nodiscard]] Tiles elongatedTriangular(const platform::Rect& rect, double s);
[[nodiscard]] Tiles rhombitrihexagonal(const platform::Rect& rect, double s);
[[nodiscard]] Tiles truncatedTrihexagonal(const platform::Rect& rect, double s);
[[nodiscard]] Tiles snubSquare(const platform::Rect& rect, double s);
[[nodiscard]] Tiles snubHexagonal(const platform::Rect& rect, double s);

}  // namespace RegularTessellationGenerator
}  // namespace penloom
