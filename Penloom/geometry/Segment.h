#pragma once

#include "platform/graphics/Point.h"

namespace penloom {

/// A straight line from one point to another.
struct Segment {
    platform::Point start;
    platform::Point end;

    bool operator==(const Segment&) const = default;
};

/// The distance from `point` to the nearest point of `segment`.
[[nodiscard]] double distanceToSegment(platform::Point point, const Segment& segment) noexcept;

}  // namespace penloom
