#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/simulation/AttractorParameters.h"

namespace penloom {

/// The trajectory of a chaotic system of three equations, integrated by Euler steps from a fixed start per system,
/// projected and fitted into the rectangle as one open polyline. Draws no random numbers.
struct AttractorEngine final : PatternEngine, AttractorParameters {
    AttractorEngine() = default;
    explicit AttractorEngine(const AttractorParameters& parameters) : AttractorParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
