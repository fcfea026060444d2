#pragma once

#include "Penloom/engines/PatternEngine.h"

namespace penloom {

/// A fading sine wave: amplitude × sin(frequency × t + phase) × e^(−damping × t).
struct Oscillation {
    double amplitude = 0;
    double frequency = 0;  ///< Radians per unit of time.
    double phase = 0;      ///< Radians.
    double damping = 0;    ///< Per unit of time.

    bool operator==(const Oscillation&) const = default;
};

/// The curve of a pen that two oscillations move along each axis, while a fifth may rock the paper.
struct HarmonographEngine final : PatternEngine {
    Oscillation x1;
    Oscillation x2;
    Oscillation y1;
    Oscillation y2;
    Oscillation spin;  ///< The angle of the whole figure in radians; none unless its amplitude is positive.
    double totalTime = 0;
    int stepsPerSecond = 0;  ///< Samples per unit of time.

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
