#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/curves/VortexParameters.h"

namespace penloom {

/// A whirl: a walk around a polygon whose edges shrink after each one, with twist, curving, sway and pinwheel
/// turns, and optionally a second walk back out. Fitted to the rectangle.
struct VortexEngine final : PatternEngine, VortexParameters {
    /// Edges a walk takes at most.
    static constexpr int kMaxEdges = 8000;
    /// Sub-steps of a curved edge.
    static constexpr int kCurveSubSteps = 18;

    VortexEngine() = default;
    explicit VortexEngine(const VortexParameters& parameters) : VortexParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
