#pragma once

namespace platform {

/// An sRGB colour with straight alpha, each component from 0 to 1; opaque black by default.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    [[nodiscard]] static constexpr Color black() noexcept { return {0, 0, 0, 1}; }
    [[nodiscard]] static constexpr Color white() noexcept { return {1, 1, 1, 1}; }

    [[nodiscard]] constexpr Color withAlpha(double opacity) const noexcept { return {red, green, blue, opacity}; }

    bool operator==(const Color&) const = default;
};

}  // namespace platform
