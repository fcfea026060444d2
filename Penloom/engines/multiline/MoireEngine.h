#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/multiline/MoireParameters.h"

namespace penloom {

/// Two copies of one line pattern about the rectangle's centre, laid out in page points and not clipped: lines
/// reach past the rectangle at any angle. Copy 2 is turned by `rotation` and shifted by (`offset`, 0).
struct MoireEngine final : PatternEngine, MoireParameters {
    /// Lines, spokes or circles in one copy; more are not drawn.
    static constexpr int kMaxLineCount = 2000;

    MoireEngine() = default;
    explicit MoireEngine(const MoireParameters& parameters) : MoireParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
