#pragma once

#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text. Bytes that are not UTF-8 count as U+FFFD.
namespace platform {

/// The text with every invalid sequence replaced.
[[nodiscard]] std::string validUtf8(std::string_view text);
[[nodiscard]] std::u32string toCodePoints(std::string_view text);
[[nodiscard]] std::string fromCodePoints(std::u32string_view codePoints);

/// Normalisation form C: accents joined to their letters.
[[nodiscard]] std::string composed(std::string_view text);
/// Normalisation form D: accents apart from their letters.
[[nodiscard]] std::string decomposed(std::string_view text);

[[nodiscard]] std::string lowercased(std::string_view text);
[[nodiscard]] std::string uppercased(std::string_view text);
/// The text without differences of case and diacritics, for matching: "Crème" and "CREME" fold alike.
[[nodiscard]] std::string foldedForSearch(std::string_view text);

/// The characters as a reader sees them, as views into `text`.
[[nodiscard]] std::vector<std::string_view> graphemes(std::string_view text);

/// Letters of every script.
[[nodiscard]] bool isLetter(char32_t codePoint) noexcept;
/// Digits of every script, and other signs with a numeric value such as "½".
[[nodiscard]] bool isNumeric(char32_t codePoint) noexcept;
/// Spaces of every script, tabs and line breaks.
[[nodiscard]] bool isWhitespace(char32_t codePoint) noexcept;
/// The text without white space at its ends, as a view into `text`.
[[nodiscard]] std::string_view trimmed(std::string_view text) noexcept;

}  // namespace platform
