#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/lines/WavyLinesParameters.h"

namespace penloom {

/// A stack of horizontal lines, each pushed up and down by noise and smoothed, centred on the rectangle's height.
struct WavyLinesEngine final : PatternEngine, WavyLinesParameters {
    // Counts beyond these are drawn as these, keeping a drawing to two million points; documents keep their values.
    static constexpr std::int64_t kMaxLineCount = 1000;
    static constexpr std::int64_t kMaxSampleCount = 2000;

    WavyLinesEngine() = default;
    explicit WavyLinesEngine(const WavyLinesParameters& parameters) : WavyLinesParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    /// The normalised Gaussian weights for `sampleCount` points, from −K to K; a single 1 for no smoothing.
    [[nodiscard]] static std::vector<double> smoothingKernel(int sampleCount);
};

}  // namespace penloom
