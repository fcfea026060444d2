#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/elements/ElementShape.h"

namespace penloom {

/// Elements on a sunflower's spiral, each facing away from the centre: element i lies at i times the divergence angle
/// and at the distance `scaling` · √i. The head is scaled to fill the rectangle's shorter side.
struct PhyllotaxisEngine final : PatternEngine {
    int count = 0;
    double scaling = 0;
    double divergenceAngle = 0;  ///< Degrees.
    double dotRadius = 0;        ///< In the units of `scaling`.
    ElementShape element = ElementShape::circle;
    double sizeScale = 0;  ///< See `sizeRamp`.

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
