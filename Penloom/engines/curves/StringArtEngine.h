#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/curves/StringArtParameters.h"

namespace penloom {

/// A times-table circle: one chord per point, on a circle of half the rectangle's shorter side. The circle itself
/// is not drawn.
struct StringArtEngine final : PatternEngine, StringArtParameters {
    /// Most points on the circle, ten times the inspector's.
    static constexpr std::int64_t kMaxPoints = 10'000;

    StringArtEngine() = default;
    explicit StringArtEngine(const StringArtParameters& parameters) : StringArtParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
