#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/maze/MazeParameters.h"

namespace penloom {

/// Carves a maze from a seed and draws its walls or its solution.
struct MazeEngine final : PatternEngine, MazeParameters {
    /// A larger `cellCount`, `rings` or `spokes` counts as this many.
    static constexpr int kMaxCount = 500;

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
