/*
 * Measures lines and wraps paragraphs, handing out views into the text instead of copies.
 * `layoutLines` splits at line feeds and, unless wrapping is off, passes each paragraph to
 * `wordWrap` with the box width converted to font units. There `lineWidth` measures each word, and
 * a running width decides whether it still fits.
 */
#include "Penloom/text/layout/LineBreaker.h"

#include "OrvaneCore/utilities/Strings.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <limits>

namespace penloom {
namespace {

/// The pieces between the spaces, empty ones included. A space that carries an accent is not a space.
std::vector<std::string_view> wordsOf(std::string_view paragraph) {
    std::vector<std::string_view> words;
    auto start = paragraph.begin();
    for (const std::string_view character : platform::graphemes(paragraph)) {
        if (character == " ") {
            words.emplace_back(start, character.begin());
            start = character.end();
        }
    }
    // The last piece has no space after it, so it is added here: "a  b" gives "a", "" and "b", and
    // a text without spaces gives one word.
    words.emplace_back(start, paragraph.end());
    return words;
}

}  // namespace

double LineBreaker::lineWidth(std::string_view line) const {
    if (line.empty())
        return 0;
    double width = 0;
    for (const StrokeFont::Character& character : font_.characters(line))
        width += character.advance + letterSpacing();
    // The loop adds spacing after the last character too, which comes off again: three advances of
    // 500 with spacing 100 give 1800 - 100 = 1700. Negative spacing can push the sum below zero,
    // hence the floor.
    return std::max(0.0, width - letterSpacing());
}

std::vector<std::string_view> LineBreaker::layoutLines() const {
    const std::vector<std::string_view> paragraphs = orvane::split(config_.text, '\n');
    if (config_.wrapMode == TextWrapMode::none)
        return paragraphs;
    std::vector<std::string_view> lines;
    for (const std::string_view paragraph : paragraphs) {
        const std::vector<std::string_view> wrapped = wordWrap(paragraph, wrapWidth());
        lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    }
    return lines;
}

std::vector<std::string_view> LineBreaker::wordWrap(std::string_view paragraph, double maxWidth) const {
    if (!(maxWidth > 0) || paragraph.empty())
        return {paragraph};
    // One letter spacing where the joined line has two: saved documents keep their breaks only with this sum.
    const double gap = font_.characters(" ").front().advance + letterSpacing();
    std::vector<std::string_view> lines;
    double width = 0;
    for (const std::string_view word : wordsOf(paragraph)) {
        const double wordWidth = lineWidth(word);
        const double joinedWidth = gap + width + wordWidth;
        if (!lines.empty() && joinedWidth <= maxWidth) {
            // Both views lie in the same paragraph, so stretching the line to the word's end takes
            // in the space between them.
            lines.back() = {lines.back().begin(), word.end()};
            width = joinedWidth;
        } else {
            lines.push_back(word);
            width = wordWidth;
        }
    }
    return lines;
}

double LineBreaker::wrapWidth() const noexcept {
    const double millimetersPerUnit = config_.sizeMM / font_.unitsPerEm;
    // At 10 mm for 1000 units, one unit is 0.01 mm and a 50 mm box is 5000 units wide. A size of
    // zero gives the largest double instead of a division by zero, so the words stay on one line.
    return millimetersPerUnit > 0 ? config_.wrapWidthMM / millimetersPerUnit : std::numeric_limits<double>::max();
}

}  // namespace penloom
