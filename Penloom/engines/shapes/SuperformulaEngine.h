#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/shapes/SuperformulaParameters.h"

#include <optional>

namespace penloom {

/// Nested superformula curves about the rectangle's centre, the largest radius reaching half its shorter side.
struct SuperformulaEngine final : PatternEngine, SuperformulaParameters {
    SuperformulaEngine() = default;
    explicit SuperformulaEngine(const SuperformulaParameters& parameters) : SuperformulaParameters(parameters) {}

    /// ln r(φ); minus infinity where the sum is 0 (the point sits on the centre), none where r is not a number or
    /// overflows. The logarithm keeps exponents such as n1 0.1 with n2 40, whose r overflows, in range.
    [[nodiscard]] std::optional<double> logRadius(double phi) const noexcept;

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
