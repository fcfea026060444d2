/*
 * Turns a path into the polygons that fills work on, and shrinks those polygons for the boundary
 * inset. `closedPolylines` flattens curves and keeps the subpaths that count as closed, and
 * `reducedClosedPolylines` thins its result. `pathHasClosedSubpath` walks the path elements
 * without flattening; it shares the minimum point count and the closing gap with
 * `closedPolylines`, so a change to either constant affects both.
 */
#include "Penloom/styles/fills/FillShapes.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/styles/Marks.h"
#include "platform/base/Conversion.h"

#include <algorithm>

namespace penloom {

using platform::Path;
using platform::PathElement;
using platform::PathVerb;
using platform::Point;

namespace {

constexpr std::size_t kMinShapePoints = 3;
constexpr double kMaxClosingGap = 2;
constexpr std::size_t kMaxReducedPoints = 400;
constexpr double kMaxBoundaryInset = 0.45;

// Compares squared lengths, which saves a root: a gap of (1, 1) gives 2 and meets the limit of 4,
// while (2, 1) gives 5 and does not.
bool endsMeet(Point start, Point end) {
    return dot(end - start, end - start) <= kMaxClosingGap * kMaxClosingGap;
}

// Meant for shapes above the limit: 1000 vertices give a stride of 2.5 and a last position of
// 997.5, still inside the shape. A shorter shape would repeat vertices, and an empty one has none
// to read. The loop ends by count, so rounding in the summed position cannot change how many
// vertices are kept.
Polygon reduced(const Polygon& shape) {
    const double stride = static_cast<double>(shape.size()) / kMaxReducedPoints;
    Polygon kept;
    kept.reserve(kMaxReducedPoints);
    for (double position = 0; kept.size() < kMaxReducedPoints; position += stride)
        kept.push_back(shape[platform::saturatingCast<std::size_t>(position)]);
    return kept;
}

}  // namespace

bool pathHasClosedSubpath(const Path& path) {
    std::size_t pointCount = 0;
    Point start;
    Point current;
    // Control points count here, so a move and a single quadratic curve already make three points.
    const auto isClosed = [&] { return pointCount >= kMinShapePoints && endsMeet(start, current); };
    for (const PathElement element : path) {
        if (element.verb == PathVerb::move || element.verb == PathVerb::close) {
            // A close brings the pen back to the start, which makes the gap zero and leaves the
            // point count to decide.
            if (element.verb == PathVerb::close)
                current = start;
            if (isClosed())
                return true;
            if (element.verb == PathVerb::move)
                start = current = element.end();
            // The start is the first point of whatever follows, after a close as well as after a
            // move.
            pointCount = 1;
        } else {
            pointCount += element.points.size();
            current = element.end();
        }
    }
    // The last subpath may have no move or close after it to trigger the test.
    return isClosed();
}

std::vector<Polygon> closedPolylines(const Path& path) {
    std::vector<Polygon> shapes;
    Polygon outline;
    // Must run before `outline` is reset. The size test comes first, so the empty outline at the
    // first move never reaches `front()` or `back()`.
    const auto finish = [&](bool isClosed) {
        if (outline.size() >= kMinShapePoints && (isClosed || endsMeet(outline.front(), outline.back())) &&
            std::ranges::all_of(outline, &Point::isFinite))
            shapes.push_back(outline);
    };
    for (const PathElement element : path) {
        switch (element.verb) {
        case PathVerb::move:
            finish(false);
            outline.assign(1, element.end());
            break;
        case PathVerb::line:
            outline.push_back(element.end());
            break;
        case PathVerb::quad:
        case PathVerb::cubic: {
            // Copied before the loop because each added point becomes the new `back()`. Steps
            // begin at 1 since this point is already in the outline.
            const Point curveStart = outline.back();
            for (int step = 1; step <= kStyleCurveSteps; ++step)
                outline.push_back(pointOnCurve(curveStart, element, static_cast<double>(step) / kStyleCurveSteps));
            break;
        }
        case PathVerb::close:
            finish(true);
            outline.resize(1);  // Segments that follow without a move begin where this shape began.
            break;
        }
    }
    finish(false);
    return shapes;
}

std::vector<Polygon> reducedClosedPolylines(const Path& path) {
    std::vector<Polygon> shapes = closedPolylines(path);
    for (Polygon& shape : shapes)
        if (shape.size() > kMaxReducedPoints)
            shape = reduced(shape);
    return shapes;
}

double clampedBoundaryInset(double boundaryInset) {
    // The comparison is false for NaN, which therefore gives 0. An inset of 0.9 becomes 0.45, so a
    // shape keeps at least 0.55 of its size.
    return boundaryInset > 0 ? std::min(boundaryInset, kMaxBoundaryInset) : 0;
}

Polygon shrunkByBoundaryInset(Polygon shape, double boundaryInset) {
    if (const double inset = clampedBoundaryInset(boundaryInset); inset > 0)
        return scalePolygonAboutMean(std::move(shape), 1 - inset);
    return shape;
}

}  // namespace penloom
