#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/curves/RecamanParameters.h"

#include <vector>

namespace penloom {

/// Recamán's sequence (or its variant with squared or prime steps) as a chain of semicircles between successive
/// terms, alternating sides, fitted to the rectangle.
struct RecamanEngine final : PatternEngine, RecamanParameters {
    /// Most terms drawn, twenty times the inspector's; the prime steps stay cheap up to it.
    static constexpr std::int64_t kMaxTerms = 20'000;

    RecamanEngine() = default;
    explicit RecamanEngine(const RecamanParameters& parameters) : RecamanParameters(parameters) {}

    /// The first `count` steps s_0 = 0, s_1, … of the rule.
    [[nodiscard]] static std::vector<std::int64_t> steps(RecamanStepRule rule, std::size_t count);
    /// The first `count` terms: back by the step when that lands on an unused value of at least 1, else forward.
    [[nodiscard]] static std::vector<std::int64_t> sequence(RecamanStepRule rule, std::size_t count);

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
