#pragma once

#include "Penloom/engines/tilings/TessellationGeometry.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace penloom {

/// True polygon offsets and cuts of tiles of any shape: what is left of a tile that gives up a band along its
/// outline, and the parts of a tile that lie inside a rectangle, each a simple outline of its own.
namespace TileOffset {

/// A mitre longer than this many times the distance is squared off, tangent to the circle of the distance about
/// the corner: the band round a sharp notch keeps its width instead of reaching far into the tile.
inline constexpr double kMiterLimit = 2;
/// Of a point, far below what a pen draws: corners closer than this are one, and pieces narrower are left out.
inline constexpr double kLeastSize = 1e-6;

/// What lies at least `distance` inside the tile: every edge moved in by `distance`, sharp notches squared off.
/// Where the band swallows a part of the tile, that part is gone; where it pinches the tile, the pieces on either
/// side come apart. Each piece is a simple polygon with the tile's turning sense; none when nothing is left.
[[nodiscard]] std::vector<TilePolygon> inset(const TilePolygon& polygon, double distance);

/// `inset` for many tiles that are mostly translates of a few shapes, as lattice tilings are: the inset of each
/// non-convex shape is found once, for the shape with its corners rounded to a grid of `kGrain` about its first
/// corner, and moved to each tile. The band grows by twice the grain to cover the rounding, so the result depends
/// on the tile alone, not on which tile of its shape came first. Convex tiles, quick to inset, are inset as they are.
class InsetCache {
public:
    /// Points: 2⁻²⁰, a millionth of a point.
    static constexpr double kGrain = 1.0 / 1048576;

    explicit InsetCache(double distance) : distance_(distance) {}

    [[nodiscard]] std::vector<TilePolygon> inset(const TilePolygon& polygon);

private:
    struct ShapeHash {
        std::size_t operator()(const std::vector<std::int64_t>& key) const noexcept;
    };
    double distance_;
    std::vector<std::int64_t> key_;
    std::unordered_map<std::vector<std::int64_t>, std::vector<TilePolygon>, ShapeHash> insets_;
};

/// The parts of a simple polygon inside the rectangle, each closed along the rectangle's side that cuts it: pieces
/// that the rectangle separates stay apart instead of being joined along its side.
[[nodiscard]] std::vector<TilePolygon> cut(const TilePolygon& polygon, const platform::Rect& rect);

}  // namespace TileOffset
}  // namespace penloom
