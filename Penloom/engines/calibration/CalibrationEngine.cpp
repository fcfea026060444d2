/*
 * Draws centre lines, circles and corner crosses around the rectangle's centre, with every length
 * converted from millimetres to points, so the rectangle sets only the position.
 */
#include "Penloom/engines/calibration/CalibrationEngine.h"

#include "Penloom/geometry/Units.h"

#include <numbers>

namespace penloom {
namespace {

using platform::Path;
using platform::Point;
using platform::Rect;

constexpr double kCenterLineReach = pointsFromMillimeters(30);
constexpr double kInnerRadius = pointsFromMillimeters(5);
constexpr double kOuterRadius = pointsFromMillimeters(30 / std::numbers::phi);
// The corner crosses span 20 to 30 mm from the centre on both axes, so their outer tips are level
// with the ends of the centre lines.
constexpr double kCrossOffset = pointsFromMillimeters(25);
constexpr double kCrossReach = pointsFromMillimeters(5);

void addCross(Path& path, Point center, double reach) {
    // Each stroke runs reach to both sides, so a reach of 30 mm gives a line of 60 mm.
    for (const Point arm : {Point{reach, 0}, Point{0, reach}}) {
        path.moveTo(center - arm);
        path.lineTo(center + arm);
    }
}

}  // namespace

Path CalibrationEngine::generatePath(const Rect& rect, const platform::CancellationToken&) const {
    const Point center = rect.center();
    Path path;
    addCross(path, center, kCenterLineReach);
    for (const double radius : {kInnerRadius, kOuterRadius})
        path.addEllipse(Rect::centeredAt(center, {2 * radius, 2 * radius}));
    for (const double y : {-kCrossOffset, kCrossOffset})
        for (const double x : {-kCrossOffset, kCrossOffset})
            addCross(path, center + Point{x, y}, kCrossReach);
    return path;
}

}  // namespace penloom
