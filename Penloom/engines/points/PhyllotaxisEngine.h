#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/points/PhyllotaxisParameters.h"

namespace penloom {

/// Elements on a sunflower's spiral, each facing away from the centre. The head is scaled to fill the rectangle's
/// shorter side.
struct PhyllotaxisEngine final : PatternEngine, PhyllotaxisParameters {
    PhyllotaxisEngine() = default;
    explicit PhyllotaxisEngine(const PhyllotaxisParameters& parameters) : PhyllotaxisParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
