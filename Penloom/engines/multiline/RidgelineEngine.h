#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/multiline/RidgelineParameters.h"

namespace penloom {

/// Horizontal ridge lines stacked from back to front, each raised by one row of heights, the rows behind optionally
/// hidden by those in front. Lays itself out in the rectangle: its path is not fitted afterwards.
struct RidgelineEngine final : PatternEngine, RidgelineParameters {
    /// The bundle's example data set, drawn for an asset of its name that has no rows.
    static constexpr std::string_view kPulsarResource = "data/CP 1919 Pulsar.csv";

    RidgelineEngine() = default;
    explicit RidgelineEngine(const RidgelineParameters& parameters) : RidgelineParameters(parameters) {}

    /// The rows of the procedural sources; empty once cancelled.
    [[nodiscard]] HeightGrid noiseRows(NoiseStyle style, const platform::CancellationToken& cancellation) const;
    [[nodiscard]] HeightGrid pulseRows(const platform::CancellationToken& cancellation) const;
    [[nodiscard]] HeightGrid waveRows(const platform::CancellationToken& cancellation) const;
    [[nodiscard]] HeightGrid randomWalkRows(const platform::CancellationToken& cancellation) const;

    /// The rows that `source` stands for: generated, imported, or the example data set.
    [[nodiscard]] HeightGrid rows(const platform::CancellationToken& cancellation) const;

    /// Lays `grid` out in `rect` and draws it, front row first.
    [[nodiscard]] platform::Path drawRows(const HeightGrid& grid, const platform::Rect& rect,
                                          const platform::CancellationToken& cancellation) const;

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
