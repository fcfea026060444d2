#pragma once

#include "platform/graphics/Rect.h"

namespace penloom::bench {

/// The drawable part of an A4 page within its margins, in points.
inline constexpr platform::Rect kDrawableA4Landscape{28, 28, 785, 539};
inline constexpr platform::Rect kDrawableA4Portrait{28, 28, 539, 785};

}  // namespace penloom::bench
