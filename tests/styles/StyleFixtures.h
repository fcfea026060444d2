#pragma once

#include "Penloom/geometry/Units.h"
#include "platform/graphics/Angle.h"
#include "platform/graphics/Path.h"

// Paths in points, shared by the tests and the benchmarks of the render styles.

namespace test {

/// The millimetres of a style parameter that come to a round number of points.
constexpr double asMillimeters(double points) {
    return penloom::millimetersFromPoints(points);
}

/// One closed subpath for each rectangle.
inline platform::Path rectangles(std::initializer_list<platform::Rect> rects) {
    platform::Path path;
    for (const platform::Rect& rect : rects)
        path.addRect(rect);
    return path;
}

/// A closed star whose vertices alternate between two radii; a regular polygon when they are equal.
inline platform::Path star(platform::Point center, double outerRadius, double innerRadius, int vertexCount) {
    std::vector<platform::Point> vertices;
    for (int i = 0; i < vertexCount; ++i)
        vertices.push_back(center + (i % 2 == 0 ? outerRadius : innerRadius) *
                                        platform::unitVector(platform::kTwoPi * i / vertexCount));
    platform::Path path;
    path.addLines(vertices, true);
    return path;
}

/// A star with a round hole, in the middle of an A4 page.
inline platform::Path starWithHole(double outerRadius, double innerRadius, int vertexCount) {
    constexpr platform::Point kCenter{297, 480};
    platform::Path path = star(kCenter, outerRadius, innerRadius, vertexCount);
    path.addEllipse(platform::Rect::centeredAt(kCenter, {innerRadius, innerRadius}));
    return path;
}

/// An A4 page with a circle, a star with a hole and an open wave.
inline platform::Path samplePage() {
    platform::Path path;
    path.addEllipse({177, 30, 240, 240});
    path.addPath(starWithHole(220, 110, 10));
    path.moveTo({40, 760});
    path.cubicTo({120, 680}, {220, 840}, {297, 760});
    path.quadTo({420, 680}, {555, 780});
    return path;
}

}  // namespace test
