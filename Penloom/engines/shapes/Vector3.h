#pragma once

#include <cmath>
#include <vector>

namespace penloom {

/// A point or direction of a wireframe's model space.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vector3&) const = default;
};

[[nodiscard]] constexpr Vector3 operator+(Vector3 a, Vector3 b) noexcept {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
[[nodiscard]] constexpr Vector3 operator-(Vector3 a, Vector3 b) noexcept {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
[[nodiscard]] constexpr Vector3 operator*(Vector3 a, double factor) noexcept {
    return {a.x * factor, a.y * factor, a.z * factor};
}
[[nodiscard]] constexpr double dot(Vector3 a, Vector3 b) noexcept {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
[[nodiscard]] constexpr Vector3 cross(Vector3 a, Vector3 b) noexcept {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
[[nodiscard]] inline double length(Vector3 a) noexcept {
    return std::sqrt(dot(a, a));
}
[[nodiscard]] inline Vector3 normalized(Vector3 a) noexcept {
    return a * (1 / length(a));
}

/// Points joined by straight segments in model space; a closed loop repeats its first point.
using Polyline3 = std::vector<Vector3>;

/// The sum of the segments' lengths.
[[nodiscard]] inline double polylineLength3(const Polyline3& polyline) noexcept {
    double sum = 0;
    for (std::size_t i = 1; i < polyline.size(); ++i)
        sum += length(polyline[i] - polyline[i - 1]);
    return sum;
}

}  // namespace penloom
