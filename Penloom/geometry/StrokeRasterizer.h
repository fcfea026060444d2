#pragma once

#include "Penloom/geometry/SharedPath.h"
#include "platform/graphics/BitmapContext.h"
#include "platform/graphics/StrokeStyle.h"
#include "platform/system/CancellationToken.h"

#include <optional>
#include <span>

namespace penloom {

/// One path as it is inked, in page points.
struct DrawableStroke {
    SharedPath path;  ///< Never null; compared by identity.
    platform::StrokeStyle style;

    bool operator==(const DrawableStroke&) const = default;
};

/// Fills a bitmap with the ink of the strokes, showing the page at `scale` pixels per point from the pixel `origin` on,
/// inside `clip` (in page points) where one is given. Incomplete once cancelled. Any thread; free workers help.
void rasterizeStrokes(std::span<const DrawableStroke> strokes, double scale, platform::Point origin,
                      platform::BitmapContext& bitmap, const platform::CancellationToken& cancellation,
                      const std::optional<platform::Rect>& clip = std::nullopt);

}  // namespace penloom
