#pragma once

#include "OrvaneCore/utilities/design/DynamicColor.h"

namespace orvane::colors {

/// Colours of pages of text.
namespace Document {
inline constexpr DynamicColor background{.light = 0xFFFFFF, .dark = 0x1E1E1E};
}  // namespace Document

/// Colours that say how something turned out.
namespace Result {
inline constexpr DynamicColor success{.light = 0x66B366, .dark = 0x66C366};
inline constexpr DynamicColor warning{.light = 0xF28C33, .dark = 0xFFB34D};
inline constexpr DynamicColor error{.light = 0xCC4D4D, .dark = 0xFF4D4D};
}  // namespace Result

}  // namespace orvane::colors
