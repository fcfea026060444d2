#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A compiled regular expression in ICU's syntax, over UTF-8 text. Flags go into the pattern: "(?im)^title". One object
/// may be used by several threads. Matching throws `Error` rather than backtrack for seconds.
class Regex {
public:
    /// The whole match, then each group, as views into the searched text; a group that took no part is empty.
    using Match = std::vector<std::string_view>;

    /// Throws `Error` for an invalid pattern.
    explicit Regex(std::string_view pattern);

    [[nodiscard]] std::optional<Match> firstMatch(std::string_view text) const;
    [[nodiscard]] std::vector<Match> allMatches(std::string_view text) const;
    /// The text with every match replaced; "$1" in `replacement` stands for a group.
    [[nodiscard]] std::string replaceAll(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;

    [[nodiscard]] std::vector<Match> matches(std::string_view text, std::size_t limit) const;

    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace platform
