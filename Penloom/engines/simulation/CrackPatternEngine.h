#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/simulation/CrackPatternParameters.h"

namespace penloom {

/// Branching cracks grown step by step from seed tips until they leave the rectangle, hit a crack already drawn or
/// reach their step limit; the whole is then centred in the rectangle.
struct CrackPatternEngine final : PatternEngine, CrackPatternParameters {
    /// Caps on counts from documents: the sources placed (field) and the initial tips. The steps of one drawing are
    /// capped too, which also bounds the queue of branches, and so are the drawn segments and sources that its steps
    /// look at: tips that turn back on themselves pile segments into the same cells, and every later step there
    /// would test them all.
    static constexpr int kMaxSourceDensity = 20'000;
    static constexpr int kMaxSeedCount = 1'000;
    static constexpr std::int64_t kMaxSteps = 1'000'000;
    static constexpr std::size_t kMaxWork = 64 * kMaxSteps;

    CrackPatternEngine() = default;
    explicit CrackPatternEngine(const CrackPatternParameters& parameters) : CrackPatternParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
