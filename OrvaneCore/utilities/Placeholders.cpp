/*
 * Fills placeholders in one pass from left to right. `fillPlaceholders` shortens its view of the
 * format as it goes, while `parsePlaceholder` works on a copy and reports how much to skip.
 * Filled-in text goes straight to the result and is not scanned again, so a percent sign in an
 * argument stays as it is.
 */
#include "OrvaneCore/utilities/Placeholders.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace orvane {
namespace {

constexpr unsigned kDefaultFractionDigits = 6;
constexpr unsigned kMaxFractionDigits = 32;

struct Placeholder {
    std::optional<unsigned> position;        ///< One-based, as written.
    std::optional<unsigned> fractionDigits;  ///< Present for the fixed-point conversion only.
    std::size_t length = 0;                  ///< Characters of the format it takes up.
};

// Leaves `text` untouched on a mismatch, so that alternatives can be tried one after another.
bool consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Gives none, and consumes nothing, when no digit comes first or the number overflows.
std::optional<unsigned> consumeNumber(std::string_view& text) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{})
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

/// Reads the placeholder at the start of `text`, whose first character is the percent sign.
std::optional<Placeholder> parsePlaceholder(std::string_view text) {
    std::string_view rest = text.substr(1);
    Placeholder placeholder;
    placeholder.position = consumeNumber(rest);
    // A number must be followed by "$", so a width as in "%5d" is malformed. Position 0 is refused
    // because the caller subtracts 1 from it.
    if (placeholder.position && (*placeholder.position == 0 || !consume(rest, "$")))
        return std::nullopt;

    if (consume(rest, ".")) {
        // "%.f" has no digits after the dot and means 0 of them.
        placeholder.fractionDigits = consumeNumber(rest).value_or(0);
        if (*placeholder.fractionDigits > kMaxFractionDigits || !consume(rest, "f"))
            return std::nullopt;
    } else if (consume(rest, "f")) {
        placeholder.fractionDigits = kDefaultFractionDigits;
    } else if (!consume(rest, "@") && !consume(rest, "d") && !consume(rest, "ld") && !consume(rest, "lld")) {
        return std::nullopt;
    }
    placeholder.length = text.size() - rest.size();
    return placeholder;
}

std::string written(const FormatArgument& argument, std::optional<unsigned> fractionDigits) {
    return std::visit(
        [&]<typename Value>(Value value) {
            // Precision applies to numbers only: 3 for "%.2f" becomes "3.00", whereas a text
            // ignores it.
            if constexpr (std::is_arithmetic_v<Value>) {
                if (fractionDigits)
                    return fmt::format("{:.{}f}", static_cast<double>(value), *fractionDigits);
            }
            return fmt::format("{}", value);
        },
        argument.value);
}

}  // namespace

std::string fillPlaceholders(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    std::size_t nextIndex = 0;
    for (auto percent = format.find('%'); percent != format.npos; percent = format.find('%')) {
        result += format.substr(0, percent);
        format.remove_prefix(percent);
        if (const auto placeholder = parsePlaceholder(format)) {
            // Positional placeholders do not advance `nextIndex`: "%2$@ %@" with "a" and "b" gives
            // "b a".
            const std::size_t index = placeholder->position ? *placeholder->position - 1 : nextIndex++;
            if (index < arguments.size())
                result += written(arguments.begin()[index], placeholder->fractionDigits);
            else
                result += format.substr(0, placeholder->length);
            format.remove_prefix(placeholder->length);
        } else {
            result += '%';
            // "%%" is skipped whole after writing one sign. Any other malformed placeholder loses
            // just its sign here, and the characters after it are copied as ordinary text.
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
        }
    }
    result += format;
    return result;
}

}  // namespace orvane
