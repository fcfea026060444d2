/*
 * Folds a text once, searches the folded bytes and maps a hit back to whole characters. The
 * constructor lists the characters that are not a single ASCII byte, with their boundaries counted
 * in characters, original bytes and folded bytes. `characterAt` converts between these measures by
 * binary search in that list, and both `byteOffset` and `find` depend on it.
 */
#include "platform/text/SearchableText.h"

#include "platform/text/Unicode.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr unsigned char kLastAscii = 0x7F;

// CR LF is one character of two bytes and so fails this test, which keeps unlisted characters at
// one byte each.
bool isAscii(std::string_view character) noexcept {
    return character.size() == 1 && static_cast<unsigned char>(character.front()) <= kLastAscii;
}

char foldedAscii(char letter) noexcept {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

SearchableText::SearchableText(std::string text) : text_(std::move(text)) {
    folded_.reserve(text_.size());
    Boundary begin;
    for (const std::string_view character : graphemes(text_)) {
        if (isAscii(character))
            folded_ += foldedAscii(character.front());
        else
            folded_ += foldedForSearch(character);
        // Read after the folded bytes were appended. In "aé b" the "é" runs from {1, 1, 1} to {2,
        // 3, 2}.
        const Boundary end{++characterCount_, begin.byte + character.size(), folded_.size()};
        if (!isAscii(character))
            wideCharacters_.push_back({begin, end});
        begin = end;
    }
}

std::size_t SearchableText::byteOffset(std::size_t character) const noexcept {
    return characterAt(&Boundary::character, character).begin.byte;
}

std::optional<TextRange> SearchableText::find(const SearchableText& query, TextRange within) const noexcept {
    const std::string& needle = query.folded_;
    within.end = std::min(within.end, characterCount_);
    if (needle.empty() || within.begin >= within.end)
        return std::nullopt;

    const std::size_t from = characterAt(&Boundary::character, within.begin).begin.foldedByte;
    const std::size_t to = characterAt(&Boundary::character, within.end).begin.foldedByte;
    // Several times faster than `std::string::find` when the first letter of the query is a common one.
    const void* found = memmem(folded_.data() + from, to - from, needle.data(), needle.size());
    if (!found)
        return std::nullopt;

    const auto first = static_cast<std::size_t>(static_cast<const char*>(found) - folded_.data());
    // The end comes from the last matched byte, not the one after it, which belongs to the next
    // character. "aßb" folds to "assb", so the query "s" hits byte 1 and yields the range 1 to 2,
    // the whole "ß".
    return TextRange{characterAt(&Boundary::foldedByte, first).begin.character,
                     characterAt(&Boundary::foldedByte, first + needle.size() - 1).end.character};
}

SearchableText::Extent SearchableText::characterAt(std::size_t Boundary::*measure,
                                                   std::size_t position) const noexcept {
    // Comparing the end with `<=` skips characters that fold to nothing, as they hold no folded
    // byte.
    const auto next = std::ranges::partition_point(wideCharacters_,
                                                   [&](const Extent& wide) { return wide.end.*measure <= position; });
    if (next != wideCharacters_.end() && next->begin.*measure <= position)
        return *next;

    // Past the last listed character one step counts the same in all measures. For character 3 of
    // "aé b", {2, 3, 2} plus 1 gives byte 4.
    const Boundary known = next == wideCharacters_.begin() ? Boundary{} : std::prev(next)->end;
    const auto after = [&known](std::size_t steps) {
        return Boundary{known.character + steps, known.byte + steps, known.foldedByte + steps};
    };
    return {after(position - known.*measure), after(position - known.*measure + 1)};
}

}  // namespace platform
