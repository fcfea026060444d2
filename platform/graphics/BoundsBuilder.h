#pragma once

#include "platform/graphics/Rect.h"

#include <algorithm>

namespace platform {

/// Grows a bounding box point by point. Points that are not finite are passed over.
class BoundsBuilder {
public:
    void add(Point p) noexcept {
        if (!p.isFinite())
            return;
        low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y)};
        high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y)};
    }

    /// Takes in what `other` has grown to, as if its points had been added here.
    void add(const BoundsBuilder& other) noexcept {
        if (other.low_.x <= other.high_.x)
            add(other.low_), add(other.high_);
    }

    /// Null until a point has been added.
    [[nodiscard]] Rect rect() const noexcept { return low_.x <= high_.x ? Rect::spanning(low_, high_) : Rect::null(); }
    /// The least and the greatest coordinates so far; before the first point, each is above the other.
    [[nodiscard]] Point low() const noexcept { return low_; }
    [[nodiscard]] Point high() const noexcept { return high_; }

private:
    Point low_ = Rect::null().origin();
    Point high_ = -low_;
};

}  // namespace platform
