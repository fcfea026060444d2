#pragma once

#include "Penloom/geometry/triangulation/DelaunayTriangle.h"
#include "platform/graphics/Rect.h"
#include "platform/system/CancellationToken.h"

#include <span>
#include <vector>

namespace penloom {

/// Incremental Delaunay triangulation (Bowyer–Watson) from one large triangle around a rectangle.
struct DelaunayTriangulation {
    /// The triangles between the points, with indices into `points`. A point that no circumcircle strictly contains
    /// when it is inserted (one at the place of an earlier point, say) is a vertex of none; so are points that are not
    /// finite. Empty for fewer than three points, a rectangle without extent, or once cancelled.
    [[nodiscard]] static std::vector<DelaunayTriangle> triangulate(std::span<const platform::Point> points,
                                                                   const platform::Rect& rect,
                                                                   const platform::CancellationToken& cancellation);
};

}  // namespace penloom
