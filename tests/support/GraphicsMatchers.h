#pragma once

#include "platform/graphics/Rect.h"

#include <gmock/gmock.h>

namespace platform {

inline void PrintTo(const Point& p, std::ostream* out) {
    *out << '(' << p.x << ", " << p.y << ')';
}
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << '(' << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ')';
}

}  // namespace platform

namespace test {

/// Matches a point whose coordinates are each within `tolerance`.
inline testing::Matcher<platform::Point> pointNear(platform::Point p, double tolerance = 1e-9) {
    return testing::FieldsAre(testing::DoubleNear(p.x, tolerance), testing::DoubleNear(p.y, tolerance));
}

/// Matches a rectangle whose origin and size are each within `tolerance`.
inline testing::Matcher<platform::Rect> rectNear(const platform::Rect& r, double tolerance = 1e-9) {
    return testing::FieldsAre(testing::DoubleNear(r.x, tolerance), testing::DoubleNear(r.y, tolerance),
                              testing::DoubleNear(r.width, tolerance), testing::DoubleNear(r.height, tolerance));
}

}  // namespace test
