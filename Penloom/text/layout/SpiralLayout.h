#pragma once

#include "Penloom/text/TextConfig.h"
#include "Penloom/text/fonts/StrokeFont.h"

namespace penloom {

/// The text along an Archimedean spiral, fitted to its box and centred on `rect`. What 40 turns cannot hold is dropped.
[[nodiscard]] platform::Path spiralPath(const TextConfig& config, const StrokeFont& font, const platform::Rect& rect);

}  // namespace penloom
