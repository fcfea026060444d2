/*
 * Combines rectangles by their edges, minX to maxY, so a negative width or height needs no case of
 * its own. Null rectangles, whose coordinates are infinite, are sorted out before edges are
 * merged.
 */
#include "platform/graphics/Rect.h"

#include <algorithm>

namespace platform {

Rect Rect::spanning(Point a, Point b) noexcept {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Rect::isFinite() const noexcept {
    return origin().isFinite() && std::isfinite(width) && std::isfinite(height);
}

bool Rect::contains(const Rect& other) const noexcept {
    return other.isNull() ||
           (other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY() && other.maxY() <= maxY());
}

bool Rect::intersects(const Rect& other) const noexcept {
    return !isNull() && !other.isNull() && minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
           other.minY() <= maxY();
}

Rect Rect::standardized() const noexcept {
    return {minX(), minY(), std::abs(width), std::abs(height)};
}

Rect Rect::inset(double dx, double dy) const noexcept {
    const Rect result{minX() + dx, minY() + dy, std::abs(width) - 2 * dx, std::abs(height) - 2 * dy};
    // A width of 10 with dx 3 leaves 4; dx 5 leaves 0, which is kept; dx 6 gives -2 and so null.
    return isNull() || result.width < 0 || result.height < 0 ? null() : result;
}

Rect Rect::intersection(const Rect& other) const noexcept {
    if (!intersects(other))
        return null();
    // Touching counts: the x ranges 0 to 10 and 10 to 20 give a width of 0, not null.
    return spanning({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                    {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

Rect Rect::united(const Rect& other) const noexcept {
    // The infinite maximum edge of a null rectangle would otherwise win below and make the union
    // infinite.
    if (isNull() || other.isNull())
        return isNull() ? other : *this;
    return spanning({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                    {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

}  // namespace platform
