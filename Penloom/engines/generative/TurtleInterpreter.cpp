/*
 * Rewrites command strings and, as a separate stage, turns them into a path. Both rewriting
 * methods build a rule table once and write each pass into a second string, so a replacement is
 * not itself rewritten before the next pass. Drawing walks the commands with a position, a heading
 * and a stack for brackets, and scales the path at the end, when its extent is known. The depth
 * counters read the same commands without drawing, so their step letters and bracket handling have
 * to match those of the drawing.
 */
#include "Penloom/engines/generative/TurtleInterpreter.h"

#include "Penloom/engines/SeededGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace penloom {
using platform::CancellationToken;
using platform::Path;
using platform::Point;

namespace {

/// Symbols handled between two looks at the cancellation token.
constexpr std::size_t kSymbolsPerCancellationCheck = 1 << 16;

/// The byte that a rule key stands for, or none for a key that is not one ASCII character.
std::optional<unsigned char> ruleSymbol(const std::string& key) {
    if (key == "\r\n")
        return '\n';
    // The cast comes before the comparison because `char` may be signed: byte 0xC3 would then be
    // negative and pass as ASCII.
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) < 0x80)
        return static_cast<unsigned char>(key[0]);
    return std::nullopt;
}

/// Each symbol's choices of replacement; a symbol without any stands for itself.
struct RuleTable {
    std::array<std::vector<std::string>, 128> choices;
    std::array<bool, 128> drawsChoice{};  ///< The key has alternatives: every occurrence takes one draw.

    // The loop runs over the rules, so alternatives whose key has no rule have no effect.
    RuleTable(const LSystemRules& rules, const LSystemAlternatives& alternatives) {
        for (const auto& [key, replacement] : rules) {
            const auto symbol = ruleSymbol(key);
            if (!symbol)
                continue;
            std::vector<std::string>& list = choices[*symbol];
            // Starts the list afresh because two keys can share a symbol: "\n" sorts before "\r\n"
            // in the map, so the rule of the second replaces that of the first, alternatives
            // included.
            list.assign(1, replacement);
            drawsChoice[*symbol] = false;
            if (const auto found = alternatives.find(key); found != alternatives.end()) {
                // The rule's own replacement stays at index 0, so two alternatives make three
                // choices. An empty list of alternatives still sets the flag, and the symbol then
                // draws among one choice.
                list.insert(list.end(), found->second.begin(), found->second.end());
                drawsChoice[*symbol] = true;
            }
        }
    }

    /// The one replacement of a deterministic symbol, or none for a symbol that stands for itself.
    [[nodiscard]] const std::string* replacement(unsigned char symbol) const {
        // Bytes from 128 up lie outside the table and stand for themselves. An empty replacement
        // is a real rule that deletes its symbol, so null rather than an empty string marks a
        // missing one.
        return symbol < choices.size() && !choices[symbol].empty() ? &choices[symbol].front() : nullptr;
    }
};

}  // namespace

std::optional<std::string> TurtleInterpreter::expand(const std::string& axiom, const LSystemRules& rules,
                                                     std::int64_t iterations, std::size_t maxLength,
                                                     const CancellationToken& cancellation) {
    const RuleTable table(rules, {});
    std::string current = axiom;
    std::vector<std::size_t> offsets;
    // With no passes the axiom comes back as it is, whatever its length.
    for (std::int64_t pass = 0; pass < iterations; ++pass) {
        // Offsets first, so that the output is allocated once at its final length.
        offsets.resize(current.size() + 1);
        std::size_t total = 0;
        for (std::size_t i = 0; i < current.size(); ++i) {
            offsets[i] = total;
            const std::string* replacement = table.replacement(static_cast<unsigned char>(current[i]));
            total += replacement ? replacement->size() : 1;
            // Tested before the output is allocated. With "F" to "FF" and a limit of 100, a string
            // of 64 F's stops at the 51st, when the total reaches 102.
            if (total > maxLength)
                return std::nullopt;
        }
        offsets[current.size()] = total;
        std::string next(total, '\0');
        for (std::size_t i = 0; i < current.size(); ++i) {
            if (i % kSymbolsPerCancellationCheck == 0 && cancellation.isCancelled())
                return std::nullopt;
            if (const std::string* replacement = table.replacement(static_cast<unsigned char>(current[i])))
                std::ranges::copy(*replacement, next.begin() + static_cast<std::ptrdiff_t>(offsets[i]));
            else
                next[offsets[i]] = current[i];
        }
        current = std::move(next);
    }
    return current;
}

std::optional<std::string> TurtleInterpreter::expandStochastic(const std::string& axiom, const LSystemRules& rules,
                                                               const LSystemAlternatives& alternatives,
                                                               std::uint64_t seed, std::int64_t iterations,
                                                               std::size_t maxLength,
                                                               const CancellationToken& cancellation) {
    const RuleTable table(rules, alternatives);
    // One generator serves all passes and symbols draw from left to right. Changing the order or
    // the number of draws changes the string that a seed gives.
    SeededGenerator generator(seed);
    std::string current = axiom;
    std::string next;
    for (std::int64_t pass = 0; pass < iterations; ++pass) {
        next.clear();
        for (std::size_t i = 0; i < current.size(); ++i) {
            if (i % kSymbolsPerCancellationCheck == 0 && cancellation.isCancelled())
                return std::nullopt;
            const auto symbol = static_cast<unsigned char>(current[i]);
            if (symbol >= table.choices.size() || table.choices[symbol].empty())
                next.push_back(current[i]);
            else if (const std::vector<std::string>& choices = table.choices[symbol]; table.drawsChoice[symbol])
                next += choices[generator.nextInt(choices.size())];
            else
                next += choices.front();
            // The output is not measured beforehand, since its length depends on the draws; it can
            // exceed the limit by at most one replacement before this stops it.
            if (next.size() > maxLength)
                return std::nullopt;
        }
        // The old string becomes the next pass's buffer, so its memory is used again.
        std::swap(current, next);
    }
    return current;
}

std::int64_t TurtleInterpreter::maxBracketDepth(const std::string& commands) {
    std::int64_t depth = 0;
    std::int64_t deepest = 0;
    for (const char symbol : commands) {
        // For "[[F][F]]" the depth runs 1, 2, 1, 2, 1, 0 and the result is 2.
        if (symbol == '[')
            deepest = std::max(deepest, ++depth);
        else if (symbol == ']' && depth > 0)
            --depth;
    }
    return deepest;
}

// Follows the stack size of `drawPath`: "F[F]F" gives 0, 1, 0. An "f" moves without drawing and
// adds no entry.
std::vector<std::int64_t> TurtleInterpreter::stepDepths(const std::string& commands) {
    std::vector<std::int64_t> depths;
    std::int64_t depth = 0;
    for (const char symbol : commands) {
        switch (symbol) {
        case 'F':
        case 'G':
        case 'A':
        case 'B':
            depths.push_back(depth);
            break;
        case '[':
            ++depth;
            break;
        case ']':
            depth -= depth > 0 ? 1 : 0;
            break;
        default:
            break;
        }
    }
    return depths;
}

std::vector<std::int64_t> TurtleInterpreter::drawingDepths(const std::string& commands) {
    std::vector<std::int64_t> depths = stepDepths(commands);
    // `unique` removes only adjacent repeats, so sorting has to come first: 0, 1, 0 becomes 0, 0,
    // 1 and then 0, 1.
    std::ranges::sort(depths);
    depths.erase(std::ranges::unique(depths).begin(), depths.end());
    return depths;
}

Path TurtleInterpreter::drawPath(const std::string& commands, const TurtleDrawing& drawing, const platform::Rect& rect,
                                 const CancellationToken& cancellation) {
    if (commands.empty())
        return {};
    const double reverseTurn = drawing.reverseTurn.value_or(drawing.turn);
    double x = 0;
    double y = 0;
    // The turtle starts facing negative y, which is up where y grows downwards.
    double heading = -std::numbers::pi / 2;
    std::vector<TurtleState> stack;
    // True while the path ends at the turtle's position, so that consecutive steps join into one
    // subpath. A move, a step left out or a return to a saved state clears it, and the next drawn
    // step begins with `moveTo`.
    bool hasCurrentPoint = false;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    Path path;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i % kSymbolsPerCancellationCheck == 0 && cancellation.isCancelled())
            return {};
        switch (commands[i]) {
        case 'F':
        case 'G':
        case 'A':
        case 'B': {
            const double newX = x + drawing.stepLength * std::cos(heading);
            const double newY = y + drawing.stepLength * std::sin(heading);
            const auto depth = static_cast<std::int64_t>(stack.size());
            if (!drawing.bracketDepthRange || drawing.bracketDepthRange->contains(depth)) {
                if (!hasCurrentPoint)
                    path.moveTo({x, y});
                path.lineTo({newX, newY});
                hasCurrentPoint = true;
            } else {
                hasCurrentPoint = false;
            }
            // Steps outside the depth range count as well, so the drawing keeps its scale and
            // place whichever depths are shown.
            minX = std::min(minX, newX);
            maxX = std::max(maxX, newX);
            minY = std::min(minY, newY);
            maxY = std::max(maxY, newY);
            x = newX;
            y = newY;
            break;
        }
        case 'f':
            x += drawing.stepLength * std::cos(heading);
            y += drawing.stepLength * std::sin(heading);
            hasCurrentPoint = false;
            break;
        case '+':
            heading = drawing.turn + heading;
            break;
        case '-':
            heading = heading - reverseTurn;
            break;
        case '[':
            stack.push_back({x, y, heading});
            break;
        case ']':
            // A "]" without an open "[" is ignored, which agrees with the depth counters.
            if (!stack.empty()) {
                x = stack.back().x;
                y = stack.back().y;
                heading = stack.back().angle;
                stack.pop_back();
                hasCurrentPoint = false;
            }
            break;
        default:
            break;
        }
    }
    // The lower bound keeps a straight line from dividing by a zero span. One step of 10 up in a
    // 100 × 100 rectangle has spans 0.001 and 10, so the ratios are 100,000 and 10 and the smaller
    // one, 10, fills the height.
    const double spanX = maxX - minX > 0.001 ? maxX - minX : 0.001;
    const double spanY = maxY - minY > 0.001 ? maxY - minY : 0.001;
    const double widthRatio = rect.width / spanX;
    const double heightRatio = rect.height / spanY;
    const double s = heightRatio < widthRatio ? heightRatio : widthRatio;
    const Point centre = rect.center();
    // One factor for both axes keeps the angles; the offset brings the middle of the extent to the
    // centre of the rectangle.
    path.transform({s, 0, 0, s, centre.x + s * ((minX + maxX) * -0.5), centre.y + s * ((minY + maxY) * -0.5)});
    return path;
}

}  // namespace penloom
