#pragma once

#include "Penloom/styles/Marks.h"
#include "Penloom/styles/fills/FillParameters.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

// Each shape is hatched on its own, shrunk by the boundary inset. With `wholePath` all shapes form one even-odd region
// instead, and the inset keeps the lines off every edge by that fraction of half the median stroke length.
// A line inside a shape for no length draws no stroke; a stroke of any length is drawn, for the caller to measure where it
// lands (`FillStyle::fillPath`). A cancelled fill gives what it has drawn. Given a `sink`, a fill hands
// it the strokes of each shape and direction instead of keeping them, and stops once it answers true.

namespace penloom {

/// Straight parallel lines, at most `maxMarks` of them; the wobble fields are not read.
[[nodiscard]] platform::Path
hatchFill(const platform::Path& path, const FillParameters& parameters, bool wholePath,
          const platform::CancellationToken& cancellation = platform::CancellationToken::never(),
          std::size_t maxMarks = kMaxMarks, const StrokeSink* sink = nullptr);

/// The lines at `angle` for all shapes, then those at `secondAngle`.
[[nodiscard]] platform::Path
crosshatchFill(const platform::Path& path, const CrosshatchParameters& parameters, bool wholePath,
               const platform::CancellationToken& cancellation = platform::CancellationToken::never(),
               const StrokeSink* sink = nullptr);

}  // namespace penloom
