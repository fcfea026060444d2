#pragma once

#include "Penloom/engines/packing/PlacedShape.h"
#include "Penloom/geometry/PolygonOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace test {

/// Checks every pair of shapes, near or far: polygons keep `gap` between their projections on some edge normal,
/// and circles keep it between their circumcircles.
inline void expectNoOverlap(const std::vector<penloom::PlacedShape>& shapes, double gap) {
    const double margin = gap / 2 - 1e-9;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            const penloom::PlacedShape& a = shapes[i];
            const penloom::PlacedShape& b = shapes[j];
            if (a.vertices.size() >= 3 && b.vertices.size() >= 3) {
                EXPECT_FALSE(penloom::convexPolygonsOverlap(a.vertices, b.vertices, margin) &&
                             penloom::convexPolygonsOverlap(b.vertices, a.vertices, margin))
                    << i << " " << j;
            } else {
                EXPECT_GE(std::hypot(a.center.x - b.center.x, a.center.y - b.center.y),
                          a.radius + b.radius + gap - 1e-9)
                    << i << " " << j;
            }
        }
}

}  // namespace test
