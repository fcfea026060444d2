/*
 * Builds, combines, inverts and applies affine maps of the plane.
 */
#include "platform/graphics/AffineTransform.h"

#include "platform/graphics/BoundsBuilder.h"

namespace platform {

AffineTransform AffineTransform::rotation(double radians) noexcept {
    const auto [cosine, sine] = unitVector(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

AffineTransform AffineTransform::then(const AffineTransform& next) const noexcept {
    // The combined translation is where `next` puts this transform's image of the origin.
    const Point origin = next.apply({tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

std::optional<AffineTransform> AffineTransform::inverted() const noexcept {
    const double det = determinant();
    // Zero, subnormal, infinite and NaN determinants are all turned away before anything is
    // divided by them.
    if (!std::isnormal(det))
        return std::nullopt;
    return AffineTransform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect AffineTransform::applyToRect(const Rect& rect) const noexcept {
    BoundsBuilder bounds;
    // A rotation can bring any corner to an extreme, so all four are added. The builder passes
    // over corners that are not finite.
    for (const double x : {rect.minX(), rect.maxX()})
        for (const double y : {rect.minY(), rect.maxY()})
            bounds.add(apply({x, y}));
    return bounds.rect();
}

}  // namespace platform
