/*
 * Wraps ICU's regular expressions. The constructor compiles the pattern once into shared constant
 * state, and each search makes its own matcher from it, because a matcher holds the progress of
 * one search. `firstMatch` and `allMatches` differ only in the limit they give `matches`, which
 * reads the UTF-8 in place, while `replaceAll` goes through UTF-16 and back.
 */
#include "platform/text/Regex.h"

#include "platform/text/IcuSupport.h"

#include <unicode/regex.h>

namespace platform {
using namespace icu_support;

struct Regex::Compiled {
    /// In ICU's steps, which are of the order of a millisecond.
    static constexpr int32_t kTimeLimit = 2000;

    // Matchers refer back to the pattern, so it has to outlive them.
    std::unique_ptr<icu::RegexPattern> pattern;

    [[nodiscard]] std::unique_ptr<icu::RegexMatcher> makeMatcher() const {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(status));
        requireSuccess(status);
        matcher->setTimeLimit(kTimeLimit, status);
        return matcher;
    }
};

Regex::Regex(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(fromUtf8(pattern), 0, status));
    if (U_FAILURE(status))
        throw Error("“" + std::string(pattern) + "” is not a valid regular expression.");
    compiled_ = std::make_shared<Compiled>(Compiled{std::move(compiled)});
}

std::optional<Regex::Match> Regex::firstMatch(std::string_view text) const {
    const auto found = matches(text, 1);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<Regex::Match> Regex::allMatches(std::string_view text) const {
    return matches(text, SIZE_MAX);
}

std::string Regex::replaceAll(std::string_view text, std::string_view replacement) const {
    // The matcher keeps a reference to its input instead of a copy, so the string needs a name and
    // must last through the replacement.
    const icu::UnicodeString input = fromUtf8(text);
    UErrorCode status = U_ZERO_ERROR;
    const auto result = compiled_->makeMatcher()->reset(input).replaceAll(fromUtf8(replacement), status);
    requireSuccess(status);
    return toUtf8(result);
}

std::vector<Regex::Match> Regex::matches(std::string_view text, std::size_t limit) const {
    const auto input = openInPlace(text);
    const auto matcher = compiled_->makeMatcher();
    matcher->reset(input.getAlias());

    UErrorCode status = U_ZERO_ERROR;
    std::vector<Match> found;
    // A failure such as the time limit also makes `find` return false. The check after the loop
    // tells it from the end of the matches and discards partial results.
    while (found.size() < limit && matcher->find(status)) {
        Match& match = found.emplace_back();
        for (int32_t group = 0; group <= matcher->groupCount(); ++group) {
            const int64_t start = matcher->start64(group, status);
            const auto length = static_cast<std::size_t>(matcher->end64(group, status) - start);
            // A group that took no part starts at -1. For "(a)|(b)" in "xb" the entries are "b",
            // an empty view and "b".
            match.push_back(start < 0 ? std::string_view() : text.substr(static_cast<std::size_t>(start), length));
        }
    }
    requireSuccess(status);
    return found;
}

}  // namespace platform
