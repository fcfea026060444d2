#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A stretch of a text from `begin` up to `end`.
struct TextRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool operator==(const TextRange&) const = default;
};

/// UTF-8 text prepared for many searches that ignore case and diacritics. Positions count characters as a reader sees
/// them.
class SearchableText {
public:
    explicit SearchableText(std::string text = {});

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    [[nodiscard]] std::size_t characterCount() const noexcept { return characterCount_; }
    /// Where a character starts in `text()`; the size of the text for `characterCount()`.
    [[nodiscard]] std::size_t byteOffset(std::size_t character) const noexcept;

    /// The first occurrence of `query` inside `within`, widened to whole characters. A query that is empty, or only
    /// diacritics, occurs nowhere.
    [[nodiscard]] std::optional<TextRange> find(const SearchableText& query, TextRange within) const noexcept;
    /// The same in the whole text.
    [[nodiscard]] std::optional<TextRange> find(const SearchableText& query) const noexcept {
        return find(query, {0, characterCount_});
    }

private:
    /// One place between two characters, in the three measures.
    struct Boundary {
        std::size_t character = 0;
        std::size_t byte = 0;
        std::size_t foldedByte = 0;
    };
    /// The boundaries before and after a character.
    struct Extent {
        Boundary begin;
        Boundary end;
    };

    /// The character that holds `position`, which is given in `measure`.
    [[nodiscard]] Extent characterAt(std::size_t Boundary::*measure, std::size_t position) const noexcept;

    std::string text_;
    std::string folded_;
    std::size_t characterCount_ = 0;
    /// The characters of more than one byte, in order. Between them the three measures advance together.
    std::vector<Extent> wideCharacters_;
};

}  // namespace platform
