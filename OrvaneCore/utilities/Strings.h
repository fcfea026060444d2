#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

/// Characters by name, in UTF-8.
namespace strings {
inline constexpr std::string_view empty;
inline constexpr std::string_view dot = ".";
inline constexpr std::string_view comma = ",";
inline constexpr std::string_view dash = "-";
inline constexpr std::string_view underscore = "_";
inline constexpr std::string_view space = " ";
inline constexpr std::string_view tab = "\t";
inline constexpr std::string_view newLine = "\n";
inline constexpr std::string_view nonBreakingSpace = "\u00A0";
inline constexpr std::string_view emDash = "\u2014";
inline constexpr std::string_view ellipsis = "\u2026";
inline constexpr std::string_view checkmark = "\u2713";
inline constexpr std::string_view multiplication = "\u00D7";
}  // namespace strings

/// The pieces between separators, empty ones included, as views into `text`.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, char separator);

/// Replaces every occurrence of each key by its value, one key after the other. An empty key matches nothing.
[[nodiscard]] std::string replacingEach(std::string text, const std::map<std::string, std::string>& replacements);
/// Replaces every occurrence of each key by its value in one pass over `text`: a value put in is never looked at again,
/// so a value holding another key stays as it is. Where several keys start at one place, the longest wins.
[[nodiscard]] std::string replacingInOnePass(std::string_view text,
                                             const std::map<std::string, std::string>& replacements);

/// The text with its first character in upper case, which may take several characters.
[[nodiscard]] std::string capitalizingFirstLetter(std::string_view text);
/// The text with its first character in lower case.
[[nodiscard]] std::string lowercasingFirstLetter(std::string_view text);

/// None for an empty text.
[[nodiscard]] std::optional<std::string> nilIfEmpty(std::optional<std::string> text);
/// The text without white space and line breaks at its ends; none when nothing is left.
[[nodiscard]] std::optional<std::string> trimmedNonEmpty(std::string_view text);

}  // namespace orvane
