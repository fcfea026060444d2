#pragma once

#include "platform/graphics/Rect.h"

#include <optional>

namespace platform {

/// The map (x, y) → (a·x + c·y + tx, b·x + d·y + ty); the identity by default.
struct AffineTransform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static constexpr AffineTransform translation(double dx, double dy) noexcept {
        return {1, 0, 0, 1, dx, dy};
    }
    [[nodiscard]] static constexpr AffineTransform scaling(double sx, double sy) noexcept {
        return {sx, 0, 0, sy, 0, 0};
    }
    /// Turns the x axis towards the y axis.
    [[nodiscard]] static AffineTransform rotation(double radians) noexcept;

    /// This transform first, `next` second.
    [[nodiscard]] AffineTransform then(const AffineTransform& next) const noexcept;
    /// This transform with `center` in place of the origin as the point it scales and turns about.
    [[nodiscard]] AffineTransform about(Point center) const noexcept {
        return translation(-center.x, -center.y).then(*this).then(translation(center.x, center.y));
    }

    // These change the coordinate system as a drawing context does: the new step acts on a point before this transform.
    [[nodiscard]] AffineTransform translated(double dx, double dy) const noexcept {
        return translation(dx, dy).then(*this);
    }
    [[nodiscard]] AffineTransform scaled(double sx, double sy) const noexcept { return scaling(sx, sy).then(*this); }
    [[nodiscard]] AffineTransform rotated(double radians) const noexcept { return rotation(radians).then(*this); }

    [[nodiscard]] constexpr double determinant() const noexcept { return a * d - b * c; }
    [[nodiscard]] bool isIdentity() const noexcept { return *this == AffineTransform{}; }
    /// None when the transform collapses the plane.
    [[nodiscard]] std::optional<AffineTransform> inverted() const noexcept;

    [[nodiscard]] constexpr Point apply(Point p) const noexcept {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// The bounding box of the transformed corners.
    [[nodiscard]] Rect applyToRect(const Rect& rect) const noexcept;

    bool operator==(const AffineTransform&) const = default;
};

}  // namespace platform
