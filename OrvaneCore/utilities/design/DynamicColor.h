#pragma once

#include "platform/graphics/Color.h"

#include <cstdint>
#include <optional>

namespace orvane {

/// What the desktop's look means for the choice of colours.
struct Appearance {
    bool isDark = false;
    bool increasesContrast = false;

    bool operator==(const Appearance&) const = default;
};

/// A colour that depends on the appearance. The values are 0xRRGGBB.
struct DynamicColor {
    std::uint32_t light = 0;
    std::uint32_t dark = 0;
    std::optional<std::uint32_t> highContrastDefault;  ///< Also serves the dark appearance when that has none.
    std::optional<std::uint32_t> highContrastDark;
    double alpha = 1;

    /// The colour to draw in `appearance`.
    [[nodiscard]] constexpr platform::Color resolved(Appearance appearance) const noexcept {
        std::uint32_t value = appearance.isDark ? dark : light;
        if (appearance.increasesContrast) {
            value = highContrastDefault.value_or(value);
            if (appearance.isDark)
                value = highContrastDark.value_or(value);
        }
        return platform::Color::fromRGB(value, alpha);
    }

    bool operator==(const DynamicColor&) const = default;
};

}  // namespace orvane
