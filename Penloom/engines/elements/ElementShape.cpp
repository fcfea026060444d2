/*
 * Appends one glyph to a path the caller owns, leaving what it already holds. The polygons and the
 * star share one vertex routine and differ only in vertex count, first angle and odd-vertex ratio,
 * while the circle and the line are built directly.
 */
#include "Penloom/engines/elements/ElementShape.h"

#include "platform/graphics/Angle.h"

namespace penloom {

using platform::kPi;
using platform::Path;
using platform::Point;

namespace {

constexpr double kStarInnerRatio = 0.382;

/// Evenly spaced vertices, of which the odd ones lie at `oddRatio` times the radius.
struct Outline {
    int vertexCount;
    double firstAngle = -kPi / 2;
    double oddRatio = 1;
};

// The star's ten vertices are 36 degrees apart and alternate between the two radii: at radius 10
// the odd ones lie at 3.82. A ratio of 1 gives a regular polygon.
void addOutline(Path& path, const Outline& outline, Point center, double radius, double rotation) {
    const auto vertex = [&](int index) {
        const double angle = rotation + outline.firstAngle + index * platform::kTwoPi / outline.vertexCount;
        return center + platform::unitVector(angle) * (index % 2 == 0 ? radius : radius * outline.oddRatio);
    };
    path.moveTo(vertex(0));
    for (int index = 1; index < outline.vertexCount; ++index)
        path.lineTo(vertex(index));
    path.close();
}

}  // namespace

void addElement(Path& path, ElementShape shape, Point center, double radius, double rotation) {
    switch (shape) {
    case ElementShape::circle:
        return path.addEllipse(platform::Rect::centeredAt(center, {2 * radius, 2 * radius}));
    case ElementShape::square:
        // Starting at -45 degrees puts the corners on the diagonals, so the sides run along the
        // axes; radius 10 gives a side of about 14.1.
        return addOutline(path, {.vertexCount = 4, .firstAngle = -kPi / 4}, center, radius, rotation);
    case ElementShape::triangle:
        return addOutline(path, {.vertexCount = 3}, center, radius, rotation);
    case ElementShape::star:
        return addOutline(path, {.vertexCount = 10, .oddRatio = kStarInnerRatio}, center, radius, rotation);
    case ElementShape::pentagon:
        return addOutline(path, {.vertexCount = 5}, center, radius, rotation);
    case ElementShape::hexagon:
        return addOutline(path, {.vertexCount = 6}, center, radius, rotation);
    case ElementShape::line:
        // The radius is half the line's length, so it spans as much as the circle's diameter.
        const Point half = platform::unitVector(rotation) * radius;
        path.moveTo(center - half);
        path.lineTo(center + half);
    }
}

}  // namespace penloom
