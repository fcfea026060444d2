#include "OrvaneCore/documentation/sections/DocumentationSectioner.h"

#include "platform/base/Error.h"
#include "platform/text/Regex.h"
#include "platform/text/Unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace orvane::DocumentationSectioner {
namespace {

using Lines = std::span<const std::string_view>;

constexpr std::size_t kDeepestLevel = 6;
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
    struct Reduction {
        platform::Regex pattern;
        std::string_view replacement;
    };
    // In order: an image has to go before the link inside its notation is seen.
    static const Reduction kReductions[] = {
        {platform::Regex(R"(!\[([^\]]*+)\]\([^)]*+\))"), "$1"},
        {platform::Regex(R"(\[([^\]]*+)\]\([^)]*+\))"), "$1"},
        {platform::Regex(R"(^#{1,6}\s+|[*_`])"), ""},
        {platform::Regex(R"([|>]|^\s*[-+]\s+)"), " "},
        {platform::Regex(R"(\s+)"), " "},
    };
    std::string text(markdown);
    for (const auto& [pattern, replacement] : kReductions) {
        try {
            text = pattern.replaceAll(text, replacement);
        } catch (const platform::Error&) {
            // Thousands of unclosed brackets run into the matcher's time limit. Their marks can stay.
        }
    }
    return std::string(platform::trimmed(text));
}

}  // namespace orvane::DocumentationSectioner
