#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/points/HaltonParameters.h"

namespace penloom {

/// Elements at the first points of the Halton sequence over the whole rectangle, each facing away from the centre.
struct HaltonEngine final : PatternEngine, HaltonParameters {
    HaltonEngine() = default;
    explicit HaltonEngine(const HaltonParameters& parameters) : HaltonParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
