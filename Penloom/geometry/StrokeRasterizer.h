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

/// How `rasterizeStrokes` bounds and shares out its work.
struct RasterOptions {
    std::optional<platform::Rect> clip;  ///< In page points; none for the whole bitmap.
    /// Horizontal bands are inked side by side. Thin lines are shared out among them once, in bands of a few dozen
    /// rows when that makes more; otherwise each band walks all the paths, so more of them pay only when most of the
    /// ink lands in the bitmap. One band keeps all the work on the calling thread.
    std::size_t bandCount = 8;
    /// Thin lines work out eight pixels at a time where the processor has AVX, else one: the same pixels either way.
    bool usesWideRegisters = true;
};

/// Replaces the pixels of a bitmap with the ink of the strokes on a transparent ground, showing the page at `scale`
/// pixels per point from the pixel `origin` on; the bitmap may hold anything before. Incomplete once cancelled. Any
/// thread; free workers help, and clear the rows that they ink.
void rasterizeStrokes(std::span<const DrawableStroke> strokes, double scale, platform::Point origin,
                      platform::BitmapContext& bitmap, const platform::CancellationToken& cancellation,
                      const RasterOptions& options = {});

}  // namespace penloom
