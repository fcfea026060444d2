#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/lines/GuillocheParameters.h"

#include <memory>

namespace penloom {

/// Families of lines that oscillate between two boundaries, each shifted in phase against its neighbour.
struct GuillocheEngine final : PatternEngine, GuillocheParameters {
    /// Lines per family and segments per line beyond these draw nothing: a lattice stays below 3 million points.
    static constexpr int kMaxLineCount = 400;
    static constexpr int kMaxTotalSteps = 3600;

    GuillocheEngine() = default;
    explicit GuillocheEngine(const GuillocheParameters& parameters) : GuillocheParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    struct RosetteLoops;
    struct RosetteFrame;

private:
    /// Whether every point it drew is finite.
    bool drawRosette(platform::Path& path, const platform::Rect& rect,
                     const platform::CancellationToken& cancellation) const;
    /// The angles and extent of the rosette, worked out once for the inputs that do not oscillate.
    [[nodiscard]] std::shared_ptr<const RosetteFrame> rosetteFrame() const;
    /// Every loop of `lineCount`, those of `earlier` taken from it; null when cancelled or when there is no extent.
    [[nodiscard]] std::shared_ptr<const RosetteLoops>
    rosetteLoops(const platform::Rect& rect, const RosetteLoops* earlier,
                 const platform::CancellationToken& cancellation) const;
    void drawFamily(platform::Path& path, const platform::Rect& rect, double angleDegrees, double phaseDegrees,
                    const platform::CancellationToken& cancellation) const;
};

}  // namespace penloom
