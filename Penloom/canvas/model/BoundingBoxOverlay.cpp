/*
 * Computes where the box, handles and rotation knob of a layer or mask lie, in canvas points.
 * handleLayout and maskHandleLayout reduce their subject to a centre, a size and an angle and hand
 * these to boxLayout, which places the corners and midpoints and then the knob. outlinePath turns
 * such corners into the path to draw. Nothing is kept between calls.
 */
#include "Penloom/canvas/model/BoundingBoxOverlay.h"

#include "Penloom/geometry/Polyline.h"
#include "Penloom/geometry/Units.h"
#include "platform/graphics/Angle.h"

namespace penloom::BoundingBoxOverlay {
using namespace platform;
namespace {

constexpr double kKnobDistance = 56;  ///< View points.
constexpr double kShortestDirectedEdge = 0.001;
constexpr int kEllipseSegments = 96;

Point inPoints(double xMM, double yMM) {
    return {pointsFromMillimeters(xMM), pointsFromMillimeters(yMM)};
}

AffineTransform placement(Point center, double radians) {
    return AffineTransform::translation(center.x, center.y).rotated(radians);
}

Point knobPosition(const HandleLayout& box, double scale) {
    const Point edge = box.corners[1] - box.corners[0];
    // A shorter edge gives no usable direction, so straight up stands in for its normal. The test
    // below then turns the normal away from the centre.
    Point normal = length(edge) > kShortestDirectedEdge ? unitNormal(edge) : Point{0, -1};
    if (dot(normal, box.center - box.midpoints[0]) > 0)
        normal = -normal;
    // Dividing by the scale keeps the knob 56 view points from the edge at any zoom: at scale 2
    // that is 28 canvas points.
    return box.midpoints[0] + kKnobDistance / scale * normal;
}

HandleLayout boxLayout(Point center, Point size, double degrees, double scale) {
    const AffineTransform place = placement(center, toRadians(degrees));
    // x and y count half sizes from the centre: for a box of 100 by 40, (1, -1) is (50, -20)
    // before rotation.
    const auto at = [&](double x, double y) { return place.apply({x * size.x / 2, y * size.y / 2}); };
    HandleLayout box{.corners = {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)},
                     .midpoints = {at(0, -1), at(1, 0), at(0, 1), at(-1, 0)},
                     .center = center,
                     .rotation = degrees};
    box.rotationHandle = knobPosition(box, scale);
    return box;
}

Polyline inscribedEllipse(std::span<const Point> corners) {
    // The top edge gives the tilt and, with the right edge, the radii, so the corners must be
    // those of a rectangle in the order of Quad.
    const Point top = corners[1] - corners[0];
    const Point radii{length(top) / 2, distance(corners[1], corners[2]) / 2};
    const AffineTransform fromUnitCircle =
        placement((corners[0] + corners[2]) / 2, std::atan2(top.y, top.x)).scaled(radii.x, radii.y);
    Polyline points;
    for (int i = 0; i <= kEllipseSegments; ++i)
        points.push_back(fromUnitCircle.apply(unitVector(kTwoPi * i / kEllipseSegments)));
    return points;
}

}  // namespace

std::optional<HandleLayout> handleLayout(const Layer& layer, const Rect& drawableRect, Point origin, double scale) {
    if (!layer.isVisible())
        return std::nullopt;
    const Rect bounds = layer.contentBounds(drawableRect);
    // Content with one dimension, such as a level line of no height, still gets a box.
    if (bounds.isNull() || (bounds.width <= 0 && bounds.height <= 0))
        return std::nullopt;

    const LayerTransform& transform = layer.transform();
    // Scale and rotation act about the content's own centre, so the offset alone moves that centre
    // on the page.
    const Point center = origin + inPoints(transform.offset.x, transform.offset.y) + bounds.center();
    const Point size = transform.scale * Point{bounds.width, bounds.height};
    HandleLayout box = boxLayout(center, size, transform.rotation, scale);
    box.edgeLengthsMM = {millimetersFromPoints(size.x), millimetersFromPoints(size.y)};
    box.showsMidpointHandles = layer.body().type() == LayerType::text;
    return box;
}

HandleLayout maskHandleLayout(const LayerMask& mask, double scale) {
    // A mask's offset runs from the paper's centre, so no page origin is added here.
    HandleLayout box = boxLayout(inPoints(mask.offsetMM.x, mask.offsetMM.y),
                                 inPoints(mask.sizeMM.width, mask.sizeMM.height), mask.rotationDegrees, scale);
    box.edgeLengthsMM = mask.sizeMM;
    box.showsMidpointHandles = true;
    return box;
}

Path outlinePath(std::span<const Point> corners, bool isEllipse) {
    Path outline;
    if (corners.size() != Quad().size())
        return outline;
    if (isEllipse)
        outline.addLines(inscribedEllipse(corners), true);
    else
        outline.addLines(corners, true);
    return outline;
}

}  // namespace penloom::BoundingBoxOverlay
