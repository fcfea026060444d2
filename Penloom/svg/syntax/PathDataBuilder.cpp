/*
 * Keeps the drawing state that path commands depend on and turns each command into absolute
 * segments of one path. The current point, the start of the subpath and the control point of the
 * last curve carry over from call to call, so commands must arrive in their written order. Arcs
 * are handed on to be split into cubics.
 */
#include "Penloom/svg/syntax/PathDataBuilder.h"

#include "Penloom/svg/syntax/EllipticalArc.h"
#include "Penloom/svg/syntax/Tokens.h"

#include <utility>

namespace penloom::svg {

using platform::Point;

std::optional<std::size_t> PathDataBuilder::argumentCount(char command) noexcept {
    switch (lowerCased(command)) {
    case 'z':
        return 0;
    case 'h':
    case 'v':
        return 1;
    case 'm':
    case 'l':
    case 't':
        return 2;
    case 's':
    case 'q':
        return 4;
    case 'c':
        return 6;
    case 'a':
        return kMaxArguments;
    default:
        return std::nullopt;
    }
}

void PathDataBuilder::apply(char command, std::span<const double> arguments) {
    const char kind = lowerCased(command);
    // A lower-case letter is relative, so its coordinates are added to the current point; upper
    // case adds zero.
    const Point origin = kind == command ? current_ : Point{};
    const auto pointAt = [&](std::size_t index) { return origin + Point{arguments[index], arguments[index + 1]}; };
    // Both are cleared for every command, and only cubicTo() and quadTo() store a new one, so a
    // smooth curve after anything but its own kind has nothing to reflect.
    const auto previousCubicControl = std::exchange(cubicControl_, std::nullopt);
    const auto previousQuadControl = std::exchange(quadControl_, std::nullopt);

    switch (kind) {
    case 'm':
        current_ = subpathStart_ = pointAt(0);
        return path_.moveTo(current_);
    case 'l':
        return lineTo(pointAt(0));
    case 'h':
        return lineTo({origin.x + arguments[0], current_.y});
    case 'v':
        return lineTo({current_.x, origin.y + arguments[0]});
    case 'c':
        return cubicTo(pointAt(0), pointAt(2), pointAt(4));
    case 's':
        return cubicTo(reflected(previousCubicControl), pointAt(0), pointAt(2));
    case 'q':
        return quadTo(pointAt(0), pointAt(2));
    case 't':
        return quadTo(reflected(previousQuadControl), pointAt(0));
    case 'a':
        appendArc(path_, {.start = current_,
                          .end = pointAt(5),
                          .radiusX = arguments[0],
                          .radiusY = arguments[1],
                          .rotationDegrees = arguments[2],
                          .largeArc = arguments[3] != 0,
                          .sweep = arguments[4] != 0});
        // appendArc() extends only the path, so the current point is set here, even when the arc
        // drew nothing.
        current_ = pointAt(5);
        return;
    case 'z':
        current_ = subpathStart_;
        return path_.close();
    }
}

void PathDataBuilder::lineTo(Point end) {
    path_.lineTo(end);
    current_ = end;
}

void PathDataBuilder::cubicTo(Point control1, Point control2, Point end) {
    path_.cubicTo(control1, control2, end);
    cubicControl_ = control2;
    current_ = end;
}

void PathDataBuilder::quadTo(Point control, Point end) {
    path_.quadTo(control, end);
    // A reflected control is stored too, so each `t` in a row continues the one before.
    quadControl_ = control;
    current_ = end;
}

// With the current point (20, 10) and the control (15, 15) the result is (25, 5).
Point PathDataBuilder::reflected(std::optional<Point> control) const noexcept {
    return control ? 2 * current_ - *control : current_;
}

}  // namespace penloom::svg
