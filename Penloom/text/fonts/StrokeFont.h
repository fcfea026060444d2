#pragma once

#include "Penloom/text/fonts/StrokeGlyph.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace penloom {

/// A single-line font. Lengths are in font units; a character is one grapheme cluster.
struct StrokeFont {
    /// One character of a text as the font draws it; valid while the font is.
    struct Character {
        const platform::Path& path;
        double advance;
        bool isWhitespace;
    };

    double unitsPerEm = 0;                                ///< Positive in every font that has been read.
    double ascent = 0;                                    ///< From the baseline to the top of the em.
    double descent = 0;                                   ///< Signed as in the font's file.
    double defaultAdvance = 0;                            ///< For characters that have no glyph at all.
    std::unordered_map<std::string, StrokeGlyph> glyphs;  ///< By `glyphKey`.
    std::optional<StrokeGlyph> missingGlyph;              ///< Stands in for the characters that the font lacks.

    /// The key of a character: its composed form, so that both ways of writing "é" find one glyph.
    [[nodiscard]] static std::string glyphKey(std::string_view character);

    /// Each character of `text` with its own glyph, else the missing glyph, else blank space of the default advance.
    [[nodiscard]] std::vector<Character> characters(std::string_view text) const;

    bool operator==(const StrokeFont&) const = default;
};

}  // namespace penloom
