#pragma once

#include "Penloom/styles/Marks.h"
#include "Penloom/styles/fills/FillParameters.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

namespace penloom {

/// Dots inside the closed shapes, none crossing an outline. With `wholePath` all shapes form one even-odd region.
/// A cancelled fill is empty. Given a `sink`, it hands it the dots of each shape instead of keeping them, and stops
/// once it answers true.
[[nodiscard]] platform::Path
stippleFill(const platform::Path& path, const StippleParameters& parameters, bool wholePath,
            const platform::CancellationToken& cancellation = platform::CancellationToken::never(),
            const StrokeSink* sink = nullptr);

}  // namespace penloom
