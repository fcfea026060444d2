#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/curves/SpirolateralParameters.h"

#include <optional>
#include <vector>

namespace penloom {

/// A turtle figure: segments of length 1 … order, each followed by a fixed turn, some turns reversed, repeated
/// until the figure closes. Fitted to the rectangle.
struct SpirolateralEngine final : PatternEngine, SpirolateralParameters {
    /// Points a walk holds at most.
    static constexpr std::size_t kMaxPoints = 12'000;
    /// Most segments in a cycle; a longer cycle could not finish within `kMaxPoints` anyway.
    static constexpr std::int64_t kMaxOrder = 12'000;

    /// How a walk turns: the angle used (raised when the figure would never close) and the number of cycles.
    struct Closure {
        double angleDegrees;
        std::int64_t cycles;
        bool operator==(const Closure&) const = default;
    };

    SpirolateralEngine() = default;
    explicit SpirolateralEngine(const SpirolateralParameters& parameters) : SpirolateralParameters(parameters) {}

    /// The segments (1 … order) whose turn is reversed, in the order the seeded shuffle puts them.
    [[nodiscard]] std::vector<std::int64_t> reversedSegments() const;
    /// How the walk closes, with the net turns per cycle; none when no angle within one turn closes it.
    [[nodiscard]] std::optional<Closure> closure(std::int64_t netTurns) const;

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

private:
    [[nodiscard]] std::int64_t cappedOrder() const;
};

}  // namespace penloom
