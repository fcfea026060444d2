#pragma once

#include "Penloom/text/TextConfig.h"
#include "Penloom/text/fonts/StrokeFont.h"

namespace penloom {

/// The text across the top of a circle, filling its sweep, fitted to its box and centred on `rect`.
[[nodiscard]] platform::Path arcPath(const TextConfig& config, const StrokeFont& font, const platform::Rect& rect);

/// The box in which the arc draws its glyphs at the font height; none when there is nothing to draw.
[[nodiscard]] std::optional<platform::Size> arcBoxSizeMM(const TextConfig& config, const StrokeFont& font);

}  // namespace penloom
