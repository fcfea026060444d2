#pragma once

#include "Penloom/styles/lines/LineParameters.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

// Each subpath gets a mark at its start and then one per spacing. The path comes back unchanged when the marks are
// too small or too close to draw, or when the call is cancelled.

namespace penloom {

/// Circles along the path, without the path.
[[nodiscard]] platform::Path
applyDottedLine(const platform::Path& path, const DottedParameters& parameters,
                const platform::CancellationToken& cancellation = platform::CancellationToken::never());

/// Strokes at right angles to the path, without the path.
[[nodiscard]] platform::Path
applyTickLine(const platform::Path& path, const TickParameters& parameters,
              const platform::CancellationToken& cancellation = platform::CancellationToken::never());

}  // namespace penloom
