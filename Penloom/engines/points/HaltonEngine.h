#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/elements/ElementShape.h"

namespace penloom {

/// Elements at the first points of the Halton sequence over the whole rectangle, each facing away from the centre.
struct HaltonEngine final : PatternEngine {
    int count = 0;
    int baseX = 2;  ///< A base below 2 counts as 2.
    int baseY = 3;
    double dotRadius = 0;  ///< Percent of half the rectangle's shorter side.
    ElementShape element = ElementShape::circle;
    double sizeScale = 0;  ///< See `sizeRamp`.

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
