#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/curves/SonaParameters.h"

#include <cstdint>

namespace penloom {

/// Sand-drawing mirror curves: a grid of dots, two-sided mirrors between neighbouring dots, and the closed curves that
/// run diagonally between the dots, bouncing off the frame and the mirrors; optionally woven, and with the dots. The
/// engine fits its drawing into the rectangle itself.
struct SonaEngine final : PatternEngine, SonaParameters {
    /// Most dots per row and most rows, so that traces and single-line searches stay bounded.
    static constexpr std::int64_t kMaxDots = 48;
    /// Arrangements tried after the seed's own when a single line is asked for.
    static constexpr int kSingleLineAttempts = 160;

    SonaEngine() = default;
    explicit SonaEngine(const SonaParameters& parameters) : SonaParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
