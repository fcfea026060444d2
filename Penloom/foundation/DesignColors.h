#pragma once

#include "OrvaneCore/utilities/design/DynamicColor.h"

/// The application's own colours. The canvas accent is not among them: it is the desktop's highlight colour.
namespace penloom::colors {

inline constexpr platform::Color maskOutline =
    platform::Color::fromRGB(0x00B7FE);                         ///< Mask outlines, handles and icons.
inline constexpr platform::Color splitHighlight = maskOutline;  ///< The strokes a split would move.
inline constexpr platform::Color tagChipFill = maskOutline;
inline constexpr platform::Color tagChipText = platform::Color::white();
inline constexpr orvane::DynamicColor tagChipBorder{.light = 0xFFFFFF, .dark = 0xFFD60A};
inline constexpr orvane::DynamicColor browserCardBackground{.light = 0xE3E4E4, .dark = 0x303130};

}  // namespace penloom::colors
