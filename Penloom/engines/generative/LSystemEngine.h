#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/generative/TurtleInterpreter.h"

namespace penloom {

/// A Lindenmayer system rewritten, deterministically or with seeded choices, and drawn by the turtle.
struct LSystemEngine final : PatternEngine {
    /// The longest command string that rewriting may make; it bounds memory and the turtle's work.
    static constexpr std::size_t kMaxCommandLength = 5'000'000;

    std::string axiom;
    LSystemRules rules;
    LSystemAlternatives stochasticRules;  ///< Used only with a seed other than 0.
    std::uint64_t seed = 0;
    std::int64_t iterations = 0;
    double angle = 0;  ///< Degrees that "+" turns.
    double skew = 0;   ///< Degrees that "-" turns further than "+".
    double stepLength = 10;
    std::optional<platform::ClosedRange<std::int64_t>> bracketDepthRange;

    /// The rewritten command string; none for an empty axiom, an expansion beyond the limit or a cancelled task.
    [[nodiscard]] std::optional<std::string> expandedCommands(
        const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const;

    /// How the turtle draws this system's commands.
    [[nodiscard]] TurtleDrawing turtleDrawing() const;

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
