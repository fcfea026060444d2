#pragma once

#include "Penloom/engines/PatternEngine.h"

#include <vector>

namespace penloom {

/// The curve of the tip of a chain of turning arms.
struct EpicyclesEngine final : PatternEngine {
    /// One arm; its angle at time t is `frequency` × t + `phase`.
    struct Circle {
        double radius = 0;
        double frequency = 0;
        double phase = 0;  ///< Radians.
    };

    std::vector<Circle> circles;
    int totalSteps = 0;  ///< Segments of the whole curve.

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
