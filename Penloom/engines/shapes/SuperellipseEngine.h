#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/shapes/SuperellipseParameters.h"

namespace penloom {

/// Nested superellipses about the rectangle's centre, the longer semi-axis reaching half its shorter side.
struct SuperellipseEngine final : PatternEngine, SuperellipseParameters {
    SuperellipseEngine() = default;
    explicit SuperellipseEngine(const SuperellipseParameters& parameters) : SuperellipseParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
