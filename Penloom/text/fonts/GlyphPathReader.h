#pragma once

#include "Penloom/svg/syntax/PathDataBuilder.h"

#include <string>
#include <string_view>

namespace penloom {

/// Reads the path data of a glyph.
///
/// Unlike the reader of imported drawings it forgives everything, so that one slip does not cost a font a letter: a
/// number that cannot be read counts as 0, and arcs and unknown commands are skipped with their numbers.
class GlyphPathReader {
public:
    /// The path, in the coordinates of the data. A stray symbol ends it.
    [[nodiscard]] static platform::Path read(std::string_view pathData);

private:
    explicit GlyphPathReader(std::string_view pathData);

    /// Takes the next command letter, or keeps the last one for the numbers that follow; false when neither can be.
    bool nextCommand();
    void runCommand();
    /// What stands in for a number of the current command that cannot be read.
    [[nodiscard]] double missingArgument() const noexcept;

    std::optional<double> scanNumber();
    void skipSeparators();
    void takeDigits(std::string& token);
    bool takeOneOf(std::u32string_view symbols, std::string& token);
    /// The code point at the cursor; 0 at the end.
    [[nodiscard]] char32_t peek() const noexcept { return text_[cursor_]; }

    const std::u32string text_;
    std::size_t cursor_ = 0;
    char command_ = 0;
    svg::PathDataBuilder builder_;
};

}  // namespace penloom
