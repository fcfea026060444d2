#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/points/SparkleParameters.h"

namespace penloom {

/// Stars with concave sides scattered over a grid, each drawn as concentric outlines, largest first.
struct SparkleEngine final : PatternEngine, SparkleParameters {
    /// A grid whose outlines could need more line segments than this, with every cell drawn, draws nothing.
    static constexpr double kMaxSegmentCount = 4'000'000;
    /// Segments per concave side.
    static constexpr int kSideSegments = 60;

    SparkleEngine() = default;
    explicit SparkleEngine(const SparkleParameters& parameters) : SparkleParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
