#pragma once

#include "Penloom/canvas/model/DrawableStroke.h"
#include "platform/graphics/BitmapContext.h"
#include "platform/system/CancellationToken.h"

namespace penloom {

/// Fills a bitmap with the ink of the strokes, showing the page at `scale` pixels per point from the pixel `origin` on.
/// Incomplete once cancelled. Any thread; free workers help.
void rasterizeStrokes(std::span<const DrawableStroke> strokes, double scale, platform::Point origin,
                      platform::BitmapContext& bitmap, const platform::CancellationToken& cancellation);

}  // namespace penloom
