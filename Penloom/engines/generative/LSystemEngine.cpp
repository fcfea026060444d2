/*
 * Rewrites an axiom into a command string and hands it to the turtle, which fits the drawing into
 * the requested rectangle; one cancellation token runs through both stages, and a first stage
 * without a result gives an empty path.
 */
#include "Penloom/engines/generative/LSystemEngine.h"

#include <numbers>

namespace penloom {

std::optional<std::string> LSystemEngine::expandedCommands(const platform::CancellationToken& cancellation) const {
    if (axiom.empty() || cancellation.isCancelled())
        return std::nullopt;
    if (!stochasticRules.empty() && seed != 0)
        return TurtleInterpreter::expandStochastic(axiom, rules, stochasticRules, seed, iterations, kMaxCommandLength,
                                                   cancellation);
    return TurtleInterpreter::expand(axiom, rules, iterations, kMaxCommandLength, cancellation);
}

TurtleDrawing LSystemEngine::turtleDrawing() const {
    return {.stepLength = stepLength,
            .turn = angle * std::numbers::pi / 180,
            .reverseTurn = skew == 0 ? std::nullopt : std::optional((angle + skew) * std::numbers::pi / 180),
            .bracketDepthRange = bracketDepthRange};
}

platform::Path LSystemEngine::generatePath(const platform::Rect& rect,
                                           const platform::CancellationToken& cancellation) const {
    const std::optional<std::string> commands = expandedCommands(cancellation);
    if (!commands)
        return {};
    return TurtleInterpreter::drawPath(*commands, turtleDrawing(), rect, cancellation);
}

}  // namespace penloom
