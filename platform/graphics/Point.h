#pragma once

#include <cmath>

namespace platform {

/// A position or a displacement in the plane.
struct Point {
    double x = 0;
    double y = 0;

    [[nodiscard]] bool isFinite() const noexcept { return std::isfinite(x) && std::isfinite(y); }

    constexpr Point& operator+=(Point other) noexcept { return *this = {x + other.x, y + other.y}; }
    constexpr Point& operator-=(Point other) noexcept { return *this = {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

[[nodiscard]] constexpr Point operator+(Point a, Point b) noexcept {
    return a += b;
}
[[nodiscard]] constexpr Point operator-(Point a, Point b) noexcept {
    return a -= b;
}
[[nodiscard]] constexpr Point operator-(Point p) noexcept {
    return {-p.x, -p.y};
}
[[nodiscard]] constexpr Point operator*(Point p, double factor) noexcept {
    return {p.x * factor, p.y * factor};
}
[[nodiscard]] constexpr Point operator*(double factor, Point p) noexcept {
    return p * factor;
}
[[nodiscard]] constexpr Point operator/(Point p, double divisor) noexcept {
    return {p.x / divisor, p.y / divisor};
}

[[nodiscard]] constexpr double dot(Point a, Point b) noexcept {
    return a.x * b.x + a.y * b.y;
}
[[nodiscard]] constexpr double cross(Point a, Point b) noexcept {
    return a.x * b.y - a.y * b.x;
}
[[nodiscard]] inline double length(Point p) noexcept {
    return std::hypot(p.x, p.y);
}
[[nodiscard]] inline double distance(Point a, Point b) noexcept {
    return length(b - a);
}

/// `a` at t = 0, `b` at t = 1.
[[nodiscard]] constexpr Point lerp(Point a, Point b, double t) noexcept {
    return a + (b - a) * t;
}

/// The direction at `angle` radians from the x axis towards the y axis.
[[nodiscard]] inline Point unitVector(double angle) noexcept {
    return {std::cos(angle), std::sin(angle)};
}

/// The direction a quarter turn from `p`, from x towards y; zero when `p` has no length.
[[nodiscard]] inline Point unitNormal(Point p) noexcept {
    const double size = length(p);
    return size > 0 ? Point{-p.y, p.x} / size : Point{};
}

}  // namespace platform
