#pragma once

#include "platform/graphics/Point.h"
#include "platform/graphics/Rect.h"

#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace test {

/// What is wrong with a drawing of closed outlines that should neither cross themselves nor come near each other:
/// found edge by edge, by plain distances between segments.
struct OutlineFaults {
    std::size_t outlines = 0;      ///< Outlines looked at.
    std::size_t selfCrossing = 0;  ///< Outlines that cross or touch themselves, double back or have a bare edge.
    std::size_t outside = 0;       ///< Outlines with a corner outside the frame.
    std::size_t closePairs = 0;    ///< Pairs of outlines of different tiles closer than the gap.
    double closest = std::numeric_limits<double>::infinity();  ///< The least distance of such a pair.
    std::size_t firstCrossing = 0;                              ///< The first outline that crosses itself.
    std::pair<std::size_t, std::size_t> firstClosePair;         ///< The first pair closer than the gap.
};

/// The faults of `outlines` (each without its closing corner) drawn in `frame`: outline i belongs to tile `tiles[i]`,
/// and outlines of different tiles must be `gap` apart, less `slack`.
[[nodiscard]] OutlineFaults outlineFaults(std::span<const std::vector<platform::Point>> outlines,
                                          std::span<const std::size_t> tiles, const platform::Rect& frame, double gap,
                                          double slack);

/// About how far the point of the polygon deepest inside lies from its outline: the best of a grid of samples, so
/// never more than the true depth. The polygon may turn either way.
[[nodiscard]] double depthOf(const std::vector<platform::Point>& polygon, int samplesAcross = 24);

/// The tiles that lie inside the frame once turned by `angle` about its centre, that the gap leaves room in, and that
/// are not drawn (no piece names them in `drawnTileOf`). A sampled point farther than `halfGap` from the outline of a
/// convex tile, or farther than `miterLimit` times that inside another, tells of room: no mitre cuts deeper.
[[nodiscard]] std::size_t lostTiles(std::span<const std::vector<platform::Point>> tiles,
                                    std::span<const std::size_t> drawnTileOf, const platform::Rect& frame, double angle,
                                    double halfGap, double miterLimit);

/// The least distance between two segments, 0 where they cross or touch.
[[nodiscard]] double segmentDistance(platform::Point a, platform::Point b, platform::Point c, platform::Point d);

}  // namespace test
