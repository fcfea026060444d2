#pragma once

#include "Penloom/geometry/triangulation/DelaunayTriangle.h"
#include "platform/graphics/Point.h"

#include <gmpxx.h>

#include <span>
#include <vector>

namespace test {

/// Points held exactly as whole numbers of any size (every coordinate divided by the lowest set bit among them all,
/// a power of two, which changes no sign), with their orientation and in-circle signs. A reference for the
/// triangulation's own predicates that shares no code with them.
class ExactPointSet {
public:
    explicit ExactPointSet(std::span<const platform::Point> points);

    /// Positive when points i, j, k turn counter-clockwise, negative clockwise, zero on one line.
    [[nodiscard]] int orientation(std::size_t i, std::size_t j, std::size_t k) const;
    /// For i, j, k counter-clockwise: positive when point l lies inside their circle, negative outside, zero on it.
    [[nodiscard]] int inCircle(std::size_t i, std::size_t j, std::size_t k, std::size_t l) const;

private:
    std::vector<mpz_class> xs_, ys_;
};

int exactOrientation(platform::Point a, platform::Point b, platform::Point c);
int exactInCircle(platform::Point a, platform::Point b, platform::Point c, platform::Point d);

/// Checks exactly that `triangles` are a Delaunay triangulation of the finite points: each of non-zero area; every
/// distinct point (by its first index) a vertex and no other; no two triangles on one side of an edge, so each edge
/// in at most two; the edges in one triangle only are the convex hull's boundary, every point on it included; as
/// many triangles as 2n − 2 − h for n distinct points, h of them on the hull's boundary; every edge between two
/// triangles locally Delaunay (neither opposite vertex strictly inside the other triangle's circle).
void expectExactlyDelaunay(std::span<const platform::Point> points, std::span<const penloom::DelaunayTriangle> triangles);

}  // namespace test
