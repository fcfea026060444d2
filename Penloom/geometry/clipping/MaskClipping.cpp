#include "Penloom/geometry/clipping/MaskClipping.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/PolylineCollector.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/geometry/clipping/RectangleClipping.h"
#include "platform/graphics/Angle.h"

namespace penloom {

using platform::Point;

namespace {

/// A shorter segment (in units of the ellipse's radii) is kept or dropped whole.
constexpr double kMinSquaredCrossingLength = 1e-12;

/// Where a segment lies inside the unit circle. The range may reach beyond the segment's ends.
std::optional<ParameterRange> rangeInsideUnitCircle(Point start, Point end) {
    const Point delta = end - start;
    const double squaredLength = dot(delta, delta);
    const double along = dot(start, delta);
    const double discriminant = along * along - (dot(start, start) - 1) * squaredLength;
    if (squaredLength >= kMinSquaredCrossingLength && discriminant > 0) {
        const double root = std::sqrt(discriminant);
        const ParameterRange range{(-along - root) / squaredLength, (root - along) / squaredLength};
        if (range.exit > 0 && range.enter < 1)
            return range;
    }
    // Both ends are asked, so that a segment leading away from a point on the circle is kept.
    if (dot(start, start) > 1 || dot(end, end) > 1)
        return std::nullopt;
    return ParameterRange{};
}

/// A mask at its place on the page, in millimetres.
class PlacedMask {
public:
    PlacedMask(const MaskRegion& region, Point originMM)
        : shape_(region.shape), center_(originMM + region.offsetMM), size_(region.sizeMM),
          axis_(platform::unitVector(platform::toRadians(region.rotationDegrees))) {}

    [[nodiscard]] bool hasArea() const {
        return size_.width > 0 && size_.height > 0 && center_.isFinite() && axis_.isFinite();
    }

    [[nodiscard]] std::optional<ParameterRange> coveredRange(Point start, Point end) const {
        if (shape_ == MaskShape::rect)
            return rangeInsideRect({toLocal(start), toLocal(end)}, platform::Rect::centeredAt({}, size_));
        return rangeInsideUnitCircle(toUnitCircle(start), toUnitCircle(end));
    }

private:
    [[nodiscard]] Point toLocal(Point point) const {
        const Point offset = point - center_;
        return {dot(axis_, offset), cross(axis_, offset)};
    }

    [[nodiscard]] Point toUnitCircle(Point point) const {
        const Point local = toLocal(point);
        return {local.x / (size_.width / 2), local.y / (size_.height / 2)};
    }

    MaskShape shape_;
    Point center_;
    platform::Size size_;
    Point axis_;  ///< The direction of the mask's width.
};

void collectOutside(const Polyline& polyline, const PlacedMask& mask, PolylineCollector& pieces) {
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        const Point start = polyline[i - 1];
        const Point end = polyline[i];
        const auto covered = mask.coveredRange(start, end);
        if (!covered) {
            pieces.addSegment(start, end);
            continue;
        }
        if (covered->enter > 0)
            pieces.addSegment(start, lerp(start, end, covered->enter));
        pieces.finish();
        if (covered->exit < 1)
            pieces.addSegment(lerp(start, end, covered->exit), end);
    }
    pieces.finish();
}

}  // namespace

platform::Path clipPolylinesByMasks(const platform::Path& path, std::span<const MaskRegion> masks, Point origin,
                                    double toleranceMM) {
    if (masks.empty())
        return path;
    std::vector<Polyline> remaining = flattenPath(path, toleranceMM);
    for (const MaskRegion& region : masks) {
        const PlacedMask mask(region, origin * kMillimetersPerPoint);
        if (!mask.hasArea())
            continue;
        PolylineCollector pieces;
        for (const Polyline& polyline : remaining)
            collectOutside(polyline, mask, pieces);
        remaining = std::move(pieces).take();
    }
    return pathFromPolylines(remaining, kPointsPerMillimeter);
}

}  // namespace penloom
