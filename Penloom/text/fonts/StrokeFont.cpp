/*
 * Pairs each grapheme cluster of a text with the path and advance to draw it with, looking it up
 * by the same `glyphKey` under which the parser stores glyphs, since a different key on either
 * side would miss them.
 */
#include "Penloom/text/fonts/StrokeFont.h"

#include "platform/text/Unicode.h"

namespace penloom {
namespace {

StrokeFont::Character lookUp(const StrokeFont& font, std::string_view character) {
    // A Character refers to its path instead of owning one, so the blank path has to outlive the
    // call.
    static const platform::Path blank;
    // `front` needs at least one code point, which a grapheme cluster has.
    const bool isWhitespace = platform::isWhitespace(platform::toCodePoints(character).front());
    if (const auto own = font.glyphs.find(StrokeFont::glyphKey(character)); own != font.glyphs.end())
        return {own->second.path, own->second.horizontalAdvance, isWhitespace};
    if (font.missingGlyph)
        return {font.missingGlyph->path, font.missingGlyph->horizontalAdvance, isWhitespace};
    return {blank, font.defaultAdvance, isWhitespace};
}

}  // namespace

std::string StrokeFont::glyphKey(std::string_view character) {
    // One byte is ASCII, which has one form only.
    return character.size() == 1 ? std::string(character) : platform::composed(character);
}

std::vector<StrokeFont::Character> StrokeFont::characters(std::string_view text) const {
    const std::vector<std::string_view> graphemes = platform::graphemes(text);
    std::vector<Character> result;
    result.reserve(graphemes.size());
    for (const std::string_view character : graphemes)
        result.push_back(lookUp(*this, character));
    return result;
}

}  // namespace penloom
