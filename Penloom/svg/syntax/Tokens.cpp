/*
 * Cuts attribute text into pieces and numbers. The helpers only narrow views of the caller's
 * characters and copy none, so the views they return are valid no longer than that text.
 */
#include "Penloom/svg/syntax/Tokens.h"

#include "platform/base/NumberText.h"

#include <algorithm>

namespace penloom::svg {
namespace {

constexpr std::string_view kBlanks = " \t";

/// The length of the list entry at the front of `text`: up to a separator, or a sign or point that starts the next.
std::size_t entryLength(std::string_view text) noexcept {
    // Cleared by a point or an exponent, after which a point begins a new number: the first entry
    // of `.5.5` is 2 characters long.
    bool pointAllowed = true;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (isDigit(character))
            continue;
        // A sign at the front or after `e` belongs to the entry, so `1e-5` stays whole while
        // `10-5` is cut after 2 characters.
        const bool startsNext =
            isSign(character) ? index > 0 && lowerCased(text[index - 1]) != 'e' : character == '.' && !pointAllowed;
        if (startsNext || kSeparators.find(character) != std::string_view::npos)
            return index;
        if (character == '.' || lowerCased(character) == 'e')
            pointAllowed = false;
    }
    return text.size();
}

}  // namespace

std::string_view trimBlanks(std::string_view text) noexcept {
    skip(text, kBlanks);
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

void skip(std::string_view& text, std::string_view characters) noexcept {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view takeUntil(std::string_view& text, std::string_view delimiters) noexcept {
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    // The extra 1 drops the delimiter; the minimum keeps within the text when none was found.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::vector<double> parseNumberList(std::string_view text) {
    std::vector<double> numbers;
    for (skip(text, kSeparators); !text.empty(); skip(text, kSeparators)) {
        // At least 1, as separators were just skipped and neither a leading sign nor a leading
        // point ends an entry; without that the loop could stand still.
        const std::size_t length = entryLength(text);
        if (const auto number = platform::parseNumber(text.substr(0, length)))
            numbers.push_back(*number);
        text.remove_prefix(length);
    }
    return numbers;
}

}  // namespace penloom::svg
