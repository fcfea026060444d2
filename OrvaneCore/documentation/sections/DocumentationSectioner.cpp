#include "OrvaneCore/documentation/sections/DocumentationSectioner.h"

#include "platform/text/Unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace orvane::DocumentationSectioner {
namespace {

using Lines = std::span<const std::string_view>;

constexpr std::size_t kDeepestLevel = 6;
/// White space beyond ASCII, in UTF-8.
constexpr std::string_view kWideWhitespace[] = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};
constexpr std::size_t kNotSearched = std::string_view::npos - 1;
constexpr std::string_view kLineBreaks[] = {"\r\n", "\n", "\v", "\f", "\r", "\u0085", "\u2028", "\u2029"};

/// The size of the line break that `text` starts with, else 0.
std::size_t lineBreakSize(std::string_view text) {
    if (text.front() >= ' ' && text.front() <= '~')
        return 0;
    const auto* found = std::ranges::find_if(kLineBreaks, [text](auto each) { return text.starts_with(each); });
    return found == std::end(kLineBreaks) ? 0 : found->size();
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        if (const std::size_t size = lineBreakSize(text.substr(offset))) {
            lines.push_back(text.substr(start, offset - start));
            start = offset += size;
        } else {
            ++offset;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

/// `preambleLevel` for a line that is no heading.
int headingLevel(std::string_view line) {
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
    const std::size_t hashes = line.find_first_not_of('#');
    return hashes <= kDeepestLevel && line[hashes] == ' ' ? static_cast<int>(hashes)
                                                          : DocumentationSection::preambleLevel;
}

bool isHeading(std::string_view line) {
    return headingLevel(line) != DocumentationSection::preambleLevel;
}

std::string joined(Lines lines) {
    return fmt::to_string(fmt::join(lines, "\n"));
}

DocumentationSection makeSection(Lines lines, std::string anchorID) {
    const bool hasHeading = isHeading(lines.front());
    return {.anchorID = std::move(anchorID),
            .level = headingLevel(lines.front()),
            .headingText = hasHeading ? plainText(lines.front()) : std::string(),
            .markdownChunk = joined(lines),
            .bodyText = plainText(joined(lines.subspan(hasHeading ? 1 : 0)))};
}

/// The size of the white space character that `text` starts with at `offset`, else 0.
std::size_t whitespaceSize(std::string_view text, std::size_t offset) {
    const auto byte = static_cast<unsigned char>(text[offset]);
    if (byte < 0x80)
        return byte == ' ' || (byte >= '\t' && byte <= '\r') ? 1 : 0;
    if (byte != 0xC2 && (byte < 0xE1 || byte > 0xE3))
        return 0;
    const std::string_view rest = text.substr(offset);
    const auto* found = std::ranges::find_if(kWideWhitespace, [rest](auto each) { return rest.starts_with(each); });
    return found == std::end(kWideWhitespace) ? 0 : found->size();
}

/// Where the run of white space that starts at `offset` ends.
std::size_t endOfWhitespace(std::string_view text, std::size_t offset) {
    while (offset < text.size())
        if (const std::size_t size = whitespaceSize(text, offset))
            offset += size;
        else
            break;
    return offset;
}

/// The first `wanted` from `from` on. `cache` holds the last answer, which stays right while `from` does not pass
/// it; after none was found, none is found later either. `from` must not go back between calls.
std::size_t nextOf(std::string_view text, char wanted, std::size_t from, std::size_t& cache) {
    if (cache == kNotSearched || (cache != std::string_view::npos && cache < from))
        cache = text.find(wanted, from);
    return cache;
}

/// Each `opening` text "](" target ")" replaced by its text, as `opening[^\]]*+\]\([^)]*+\)` would be with "$1".
std::string withoutLinks(std::string_view text, std::string_view opening) {
    std::string result;
    result.reserve(text.size());
    std::size_t closingBracket = kNotSearched;
    std::size_t closingParenthesis = kNotSearched;
    std::size_t copied = 0;
    for (std::size_t offset = text.find(opening); offset != std::string_view::npos;
         offset = text.find(opening, offset + 1)) {
        if (offset < copied)
            continue;
        const std::size_t bracket = nextOf(text, ']', offset + opening.size(), closingBracket);
        if (bracket == std::string_view::npos)
            break;
        if (bracket + 1 >= text.size() || text[bracket + 1] != '(')
            continue;
        const std::size_t parenthesis = nextOf(text, ')', bracket + 2, closingParenthesis);
        if (parenthesis == std::string_view::npos)
            break;
        result.append(text.substr(copied, offset - copied));
        result.append(text.substr(offset + opening.size(), bracket - offset - opening.size()));
        copied = parenthesis + 1;
    }
    result.append(text.substr(copied));
    return result;
}

/// Without a heading's hashes and the space after them at the start, and without "*", "_" and "`".
std::string withoutHeadingAndEmphasis(std::string_view text) {
    const std::size_t hashes = std::min(text.find_first_not_of('#'), text.size());
    if (hashes >= 1 && hashes <= kDeepestLevel && hashes < text.size() && whitespaceSize(text, hashes) > 0)
        text.remove_prefix(endOfWhitespace(text, hashes));
    std::string result;
    result.reserve(text.size());
    for (std::size_t copied = 0; copied < text.size();) {
        const std::size_t mark = std::min(text.find_first_of("*_`", copied), text.size());
        result.append(text.substr(copied, mark - copied));
        copied = mark + 1;
    }
    return result;
}

/// Spaces for "|", ">" and a list item's mark at the start.
std::string withoutTableAndQuoteMarks(std::string_view text) {
    std::string result;
    if (!text.empty() && text.front() != '|' && text.front() != '>') {
        const std::size_t mark = endOfWhitespace(text, 0);
        if (mark + 1 < text.size() && (text[mark] == '-' || text[mark] == '+') && whitespaceSize(text, mark + 1) > 0) {
            result += ' ';
            text.remove_prefix(endOfWhitespace(text, mark + 1));
        }
    }
    result.append(text);
    std::ranges::replace_if(
        result, [](char byte) { return byte == '|' || byte == '>'; }, ' ');
    return result;
}

/// One space for each run of white space.
std::string withCollapsedSpace(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const char byte = text[offset];
        if (byte > ' ' && byte <= '~') {
            result += byte;
            ++offset;
        } else if (whitespaceSize(text, offset) > 0) {
            result += ' ';
            offset = endOfWhitespace(text, offset);
        } else {
            result += text[offset++];
        }
    }
    return result;
}

}  // namespace

std::vector<DocumentationSection> sections(std::string_view text, std::string_view pageID) {
    const std::vector<std::string_view> lines = linesOf(text);
    std::vector<DocumentationSection> result;
    for (auto first = lines.begin(); first != lines.end();) {
        const auto next = std::find_if(first + 1, lines.end(), isHeading);
        DocumentationSection section = makeSection({first, next}, fmt::format("{}#{}", pageID, result.size()));
        if (!platform::trimmed(section.markdownChunk).empty())
            result.push_back(std::move(section));
        first = next;
    }
    return result;
}

std::string plainText(std::string_view markdown) {
    // In order: an image has to go before the link inside its notation is seen.
    std::string text = withoutLinks(markdown, "![");
    text = withoutLinks(text, "[");
    text = withoutHeadingAndEmphasis(text);
    text = withoutTableAndQuoteMarks(text);
    text = withCollapsedSpace(text);
    // Every run of white space is one space now.
    std::string_view trimmed = text;
    if (trimmed.starts_with(' '))
        trimmed.remove_prefix(1);
    if (trimmed.ends_with(' '))
        trimmed.remove_suffix(1);
    return std::string(trimmed);
}

}  // namespace orvane::DocumentationSectioner
