#pragma once

#include "platform/base/ClosedRange.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace penloom {

/// Rewrite rules: a key of one ASCII character (or CR LF, which stands for the line feed) to its replacement. Keys of
/// any other form are ignored.
using LSystemRules = std::map<std::string, std::string>;
/// Alternatives of stochastic rewriting: a rule key to further replacements, chosen among uniformly with the rule's own.
using LSystemAlternatives = std::map<std::string, std::vector<std::string>>;

/// A turtle's saved position (turtle units) and heading (radians).
struct TurtleState {
    double x = 0;
    double y = 0;
    double angle = 0;

    bool operator==(const TurtleState&) const = default;
};

/// What the turtle draws a command string with.
struct TurtleDrawing {
    double stepLength = 10;
    double turn = 0;                          ///< Radians that "+" adds to the heading.
    std::optional<double> reverseTurn;        ///< Radians that "-" takes from it; `turn` when absent.
    std::optional<platform::ClosedRange<std::int64_t>> bracketDepthRange;  ///< Only steps at these depths are drawn.
};

/// Lindenmayer rewriting on bytes and the turtle that draws its result.
class TurtleInterpreter {
public:
    TurtleInterpreter() = delete;

    /// `axiom` rewritten `iterations` times (a negative count counts as 0); none when a pass would make it longer than
    /// `maxLength` bytes, or once cancelled.
    [[nodiscard]] static std::optional<std::string> expand(
        const std::string& axiom, const LSystemRules& rules, std::int64_t iterations, std::size_t maxLength,
        const platform::CancellationToken& cancellation = platform::CancellationToken::never());

    /// As `expand`, but a symbol that has alternatives takes one of them, or its rule's own replacement, with one draw
    /// of a `SeededGenerator` started at `seed` per occurrence.
    [[nodiscard]] static std::optional<std::string> expandStochastic(
        const std::string& axiom, const LSystemRules& rules, const LSystemAlternatives& alternatives,
        std::uint64_t seed, std::int64_t iterations, std::size_t maxLength,
        const platform::CancellationToken& cancellation = platform::CancellationToken::never());

    /// The deepest nesting of "[" in `commands`; a "]" never takes the depth below 0.
    [[nodiscard]] static std::int64_t maxBracketDepth(const std::string& commands);
    /// The nestings of "[" at which `commands` draws a step, ascending, each once; counted as `maxBracketDepth` does.
    [[nodiscard]] static std::vector<std::int64_t> drawingDepths(const std::string& commands);
    /// The nesting of "[" of each step that `drawPath` draws without a depth range, in the order it draws them.
    [[nodiscard]] static std::vector<std::int64_t> stepDepths(const std::string& commands);

    /// The turtle drawing of `commands`, fitted into `rect` about its centre; empty once cancelled.
    [[nodiscard]] static platform::Path drawPath(
        const std::string& commands, const TurtleDrawing& drawing, const platform::Rect& rect,
        const platform::CancellationToken& cancellation = platform::CancellationToken::never());
};

}  // namespace penloom
