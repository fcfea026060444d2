#pragma once

#include "platform/graphics/Color.h"

/// The application's own colours. The canvas accent is not among them: it is the desktop's highlight colour.
namespace penloom::colors {

/// An opaque colour from 0xRRGGBB.
[[nodiscard]] constexpr platform::Color rgb(unsigned value) noexcept {
    return {(value >> 16 & 0xFF) / 255.0, (value >> 8 & 0xFF) / 255.0, (value & 0xFF) / 255.0, 1};
}

/// A colour that differs between the light and the dark appearance.
struct Adaptive {
    platform::Color light;
    platform::Color dark;
};

inline constexpr platform::Color maskOutline = rgb(0x00B7FE);   ///< Mask outlines, handles and icons.
inline constexpr platform::Color splitHighlight = maskOutline;  ///< The strokes a split would move.
inline constexpr platform::Color tagChipFill = maskOutline;
inline constexpr platform::Color tagChipText = platform::Color::white();
inline constexpr Adaptive tagChipBorder{rgb(0xFFFFFF), rgb(0xFFD60A)};
inline constexpr Adaptive browserCardBackground{rgb(0xE3E4E4), rgb(0x303130)};

}  // namespace penloom::colors
