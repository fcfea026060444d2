#pragma once

#include <cstdint>

namespace platform {

/// An sRGB colour with straight alpha, each component from 0 to 1; opaque black by default.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    [[nodiscard]] static constexpr Color black() noexcept { return {0, 0, 0, 1}; }
    [[nodiscard]] static constexpr Color white() noexcept { return {1, 1, 1, 1}; }
    /// The colour 0xRRGGBB; higher bits are ignored.
    [[nodiscard]] static constexpr Color fromRGB(std::uint64_t hex, double alpha = 1) noexcept {
        const auto component = [hex](int shift) { return static_cast<double>(hex >> shift & 0xFF) / 255; };
        return {component(16), component(8), component(0), alpha};
    }

    [[nodiscard]] constexpr Color withAlpha(double opacity) const noexcept { return {red, green, blue, opacity}; }

    bool operator==(const Color&) const = default;
};

}  // namespace platform
