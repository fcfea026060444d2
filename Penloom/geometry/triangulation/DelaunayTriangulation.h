#pragma once

#include "Penloom/geometry/triangulation/DelaunayTriangle.h"
#include "platform/graphics/Rect.h"
#include "platform/system/CancellationToken.h"

#include <span>
#include <vector>

namespace penloom {

/// Incremental Delaunay triangulation (Bowyer–Watson) with exact predicates.
///
/// The points are inserted in rounds of growing size, chosen by a hash of their indices, each round along a Hilbert
/// curve (the points of a crowded cell along one over the cell), and each is found by walking from a triangle at the
/// nearer of the inserted points before and after it on the curve; the hull is closed by triangles with one vertex
/// at infinity. Points whose magnitudes lie far from the unit scale are first scaled by a power of two, which keeps
/// every bit and so every sign. Points on one circle are decided as if each point's lift onto the paraboloid were raised by an
/// infinitesimal that grows with its index (see `perturbedInCircle`), so the triangles are the same whatever the
/// order of insertion: those of inserting the points one by one in index order, where a point on a circle counts
/// as outside it.
struct DelaunayTriangulation {
    /// The triangles between the points, with indices into `points`, each with its vertices in ascending order, the
    /// list sorted. A point at the place of an earlier point is a vertex of none; so are points that are not finite.
    /// Empty for fewer than three points, points all on one line, a rectangle without extent, or once cancelled.
    [[nodiscard]] static std::vector<DelaunayTriangle> triangulate(std::span<const platform::Point> points,
                                                                   const platform::Rect& rect,
                                                                   const platform::CancellationToken& cancellation);
};

}  // namespace penloom
