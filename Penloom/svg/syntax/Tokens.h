#pragma once

#include <string_view>
#include <vector>

// The characters and numbers that SVG attribute values are made of. Nothing here depends on the locale.
namespace penloom::svg {

/// What may stand between two numbers.
inline constexpr std::string_view kSeparators = " ,\t\n\r";

/// An ASCII letter in lower case; any other character as it is.
[[nodiscard]] constexpr char lowerCased(char character) noexcept {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

/// Whether `character` is an ASCII letter.
[[nodiscard]] constexpr bool isLetter(char character) noexcept {
    return lowerCased(character) >= 'a' && lowerCased(character) <= 'z';
}

/// Whether `character` is an ASCII digit.
[[nodiscard]] constexpr bool isDigit(char character) noexcept {
    return character >= '0' && character <= '9';
}

/// Whether `character` is a plus or a minus sign.
[[nodiscard]] constexpr bool isSign(char character) noexcept {
    return character == '+' || character == '-';
}

/// `text` without the spaces and tabs at its ends.
[[nodiscard]] std::string_view trimBlanks(std::string_view text) noexcept;

/// Drops any run of `characters` from the front of `text`.
void skip(std::string_view& text, std::string_view characters) noexcept;

/// Takes the text up to the first of `delimiters` (or all of it) from the front of `text`; the delimiter is dropped.
[[nodiscard]] std::string_view takeUntil(std::string_view& text, std::string_view delimiters) noexcept;

/// The numbers of a list, which may be packed ("10-5", ".5.5"); unreadable entries ("4px") are left out.
[[nodiscard]] std::vector<double> parseNumberList(std::string_view text);

}  // namespace penloom::svg
