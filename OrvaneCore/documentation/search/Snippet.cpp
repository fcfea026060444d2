/*
 * Cuts a window around the first match out of a longer text and marks the matches inside it.
 * Positions in the source are counted in characters, while the snippet's runs are in bytes, so
 * `byteOffset` converts between them.
 */
#include "OrvaneCore/documentation/search/Snippet.h"

#include "OrvaneCore/utilities/Strings.h"

#include <algorithm>

namespace orvane {
namespace {

using platform::TextRange;

TextRange windowAround(std::optional<TextRange> match, std::size_t characterCount) {
    if (!match)
        return {0, std::min(characterCount, Snippet::snippetContextBefore + Snippet::snippetContextAfter)};
    // The inner minimum keeps the unsigned subtraction from wrapping near the start. A match at 50
    // to 55 in 300 characters gives 10 to 195; one that begins at 12 gives a window from 0.
    return {match->begin - std::min(match->begin, Snippet::snippetContextBefore),
            std::min(characterCount, match->end + Snippet::snippetContextAfter)};
}

}  // namespace

Snippet makeSnippet(const platform::SearchableText& source, const platform::SearchableText& query,
                    std::optional<TextRange> firstMatch) {
    const TextRange window = windowAround(firstMatch, source.characterCount());
    const std::string_view before = window.begin > 0 ? strings::ellipsis : strings::empty;
    const std::string_view after = window.end < source.characterCount() ? strings::ellipsis : strings::empty;
    const std::size_t firstByte = source.byteOffset(window.begin);
    const std::size_t byteCount = source.byteOffset(window.end) - firstByte;

    Snippet snippet;
    snippet.text.reserve(before.size() + byteCount + after.size());
    snippet.text.append(before).append(source.text(), firstByte, byteCount).append(after);

    const auto inSnippet = [&](std::size_t character) {
        // Shifts a source position by the leading ellipsis and the cut: in ASCII text with a
        // window from 10 and a 3-byte ellipsis, character 50 lands at byte 43.
        return before.size() + source.byteOffset(character) - firstByte;
    };
    // Resuming at the end of the last match keeps the runs in order and apart, and the search
    // range stops at the window's end.
    for (auto match = firstMatch; match; match = source.find(query, {match->end, window.end}))
        snippet.boldRuns.push_back({inSnippet(match->begin), inSnippet(match->end)});
    return snippet;
}

}  // namespace orvane
