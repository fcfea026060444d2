#pragma once

#include "Penloom/canvas/model/DrawableStroke.h"
#include "platform/graphics/BitmapContext.h"
#include "platform/system/CancellationToken.h"

namespace penloom {

/// Inks strokes into a bitmap that shows the page at `scale` pixels per point from the pixel `origin` on. Incomplete
/// once cancelled. Any thread.
void rasterizeStrokes(std::span<const DrawableStroke> strokes, double scale, platform::Point origin,
                      platform::BitmapContext& bitmap, const platform::CancellationToken& cancellation);

}  // namespace penloom
