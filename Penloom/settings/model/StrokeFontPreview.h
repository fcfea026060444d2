#pragma once

#include "Penloom/text/fonts/StrokeFont.h"

namespace penloom {

/// The sample of the custom-font sheet: `text` in `font`, centred on a surface of `width` × `height` points (y down)
/// with at least 12 points free on each side and 6 above and below the em. Empty when nothing fits or the font has
/// no size.
[[nodiscard]] platform::Path strokeFontPreviewPath(const StrokeFont& font, std::string_view text, double width,
                                                   double height);

}  // namespace penloom
