/*
 * Splits, replaces and recases UTF-8 text. The two replacing functions differ in what they read:
 * one works over its own result, key by key in the map's order, while the other reads only the
 * input and appends to a separate string. Both first-letter functions share one helper that is
 * handed the case mapping, and trimming ends in the same empty-to-none step that callers can use
 * alone.
 */
#include "OrvaneCore/utilities/Strings.h"

#include "platform/text/Unicode.h"

#include <array>

namespace orvane {
namespace {

std::string mappingFirstLetter(std::string_view text, std::string (*map)(std::string_view)) {
    if (text.empty())
        return {};
    // A whole grapheme cluster is cut off, not a byte, so a letter followed by combining marks
    // stays in one piece.
    const std::string_view first = platform::graphemes(text).front();
    return map(first).append(text.substr(first.size()));
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a,,b" split at commas gives "a", "" and
    // "b", and an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string replacingEach(std::string text, const std::map<std::string, std::string>& replacements) {
    for (const auto& [key, value] : replacements) {
        if (key.empty())
            continue;
        // The search resumes behind the inserted value, so replacing "a" by "aa" ends. Later keys
        // do see that value: with "a" to "b" and "b" to "c", "a" becomes "c".
        for (auto at = text.find(key); at != text.npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    return text;
}

std::string replacingInOnePass(std::string_view text, const std::map<std::string, std::string>& replacements) {
    std::array<bool, 256> startsKey{};
    for (const auto& [key, value] : replacements)
        if (!key.empty())
            startsKey[static_cast<unsigned char>(key.front())] = true;
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        // The stretch up to where a key may start is copied as it is.
        const std::size_t copied = at;
        while (at < text.size() && !startsKey[static_cast<unsigned char>(text[at])])
            ++at;
        result.append(text.substr(copied, at - copied));
        if (at == text.size())
            break;
        const std::string_view rest = text.substr(at);
        // Keys that start here sort from the first character's range onwards; the longest match is taken.
        const std::pair<const std::string, std::string>* match = nullptr;
        for (auto it = replacements.lower_bound(std::string(rest.substr(0, 1)));
             it != replacements.end() && it->first.starts_with(rest.front()); ++it)
            if (rest.starts_with(it->first) && (!match || it->first.size() > match->first.size()))
                match = &*it;
        if (match) {
            result += match->second;
            at += match->first.size();
        } else {
            // No key matches in full here, so one byte is copied to keep the scan moving.
            result += rest.front();
            ++at;
        }
    }
    return result;
}

std::string capitalizingFirstLetter(std::string_view text) {
    return mappingFirstLetter(text, platform::uppercased);
}

std::string lowercasingFirstLetter(std::string_view text) {
    return mappingFirstLetter(text, platform::lowercased);
}

std::optional<std::string> nilIfEmpty(std::optional<std::string> text) {
    if (text && text->empty())
        text.reset();
    return text;
}

std::optional<std::string> trimmedNonEmpty(std::string_view text) {
    return nilIfEmpty(std::string(platform::trimmed(text)));
}

}  // namespace orvane
