#pragma once

#include "platform/graphics/Point.h"
#include "platform/graphics/Size.h"

#include <limits>

namespace platform {

/// An axis-aligned rectangle. A negative width or height extends it the other way; the queries allow for that.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    /// "No rectangle": the bounds of nothing and the intersection of disjoint rectangles.
    [[nodiscard]] static constexpr Rect null() noexcept {
        return {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), 0, 0};
    }
    /// The rectangle with two opposite corners.
    [[nodiscard]] static Rect spanning(Point a, Point b) noexcept;
    [[nodiscard]] static constexpr Rect centeredAt(Point center, Size size) noexcept {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    [[nodiscard]] constexpr double minX() const noexcept { return width < 0 ? x + width : x; }
    [[nodiscard]] constexpr double maxX() const noexcept { return width < 0 ? x : x + width; }
    [[nodiscard]] constexpr double midX() const noexcept { return x + width / 2; }
    [[nodiscard]] constexpr double minY() const noexcept { return height < 0 ? y + height : y; }
    [[nodiscard]] constexpr double maxY() const noexcept { return height < 0 ? y : y + height; }
    [[nodiscard]] constexpr double midY() const noexcept { return y + height / 2; }
    [[nodiscard]] constexpr Point origin() const noexcept { return {x, y}; }
    [[nodiscard]] constexpr Point center() const noexcept { return {midX(), midY()}; }
    [[nodiscard]] constexpr Size size() const noexcept { return {width, height}; }

    [[nodiscard]] constexpr bool isNull() const noexcept { return x == null().x || y == null().y; }
    /// Null, or without area.
    [[nodiscard]] constexpr bool isEmpty() const noexcept { return isNull() || width == 0 || height == 0; }
    [[nodiscard]] bool isFinite() const noexcept;

    /// The minimum edges belong to the rectangle, the maximum edges do not.
    [[nodiscard]] constexpr bool contains(Point p) const noexcept {
        return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
    }
    [[nodiscard]] bool contains(const Rect& other) const noexcept;
    /// Whether the rectangles overlap or touch.
    [[nodiscard]] bool intersects(const Rect& other) const noexcept;

    /// The same area with a width and height that are not negative.
    [[nodiscard]] Rect standardized() const noexcept;
    /// Moves each edge inwards (outwards when negative); null when the edges would cross.
    [[nodiscard]] Rect inset(double dx, double dy) const noexcept;
    [[nodiscard]] constexpr Rect offset(double dx, double dy) const noexcept { return {x + dx, y + dy, width, height}; }
    /// The common area; null when there is none.
    [[nodiscard]] Rect intersection(const Rect& other) const noexcept;
    /// The smallest rectangle that holds both; a null rectangle adds nothing.
    [[nodiscard]] Rect united(const Rect& other) const noexcept;

    bool operator==(const Rect&) const = default;
};

}  // namespace platform
