/*
 * Turns glyph path data into a path in alternating steps: `nextCommand` settles which command
 * applies, and `runCommand` reads its numbers and passes them to the builder. The steps share a
 * cursor that only moves forward and the last command letter, which stays in force while more
 * numbers follow.
 */
#include "Penloom/text/fonts/GlyphPathReader.h"

#include "Penloom/svg/syntax/Tokens.h"
#include "platform/base/NumberText.h"
#include "platform/text/Unicode.h"

#include <array>

namespace penloom {
namespace {

/// Letters and digits of other scripts become a character that is neither a command nor part of a number.
char asciiOrUnknown(char32_t codePoint) noexcept {
    constexpr char32_t kLastAscii = 0x7F;
    return codePoint <= kLastAscii ? static_cast<char>(codePoint) : '?';
}

}  // namespace

platform::Path GlyphPathReader::read(std::string_view pathData) {
    GlyphPathReader reader(pathData);
    while (reader.nextCommand())
        reader.runCommand();
    return reader.builder_.takePath();
}

GlyphPathReader::GlyphPathReader(std::string_view pathData) : text_(platform::toCodePoints(pathData)) {}

bool GlyphPathReader::nextCommand() {
    skipSeparators();
    const char32_t next = peek();
    if (platform::isLetter(next)) {
        command_ = asciiOrUnknown(next);
        ++cursor_;
        return true;
    }
    // A repetition that would take nothing from the text would never end.
    const bool startsNumber = next == '+' || next == '-' || next == '.' || platform::isNumeric(next);
    // Numbers before the first command or after a close therefore end the reading.
    return startsNumber && command_ != 0 && svg::lowerCased(command_) != 'z';
}

void GlyphPathReader::runCommand() {
    const auto count = svg::PathDataBuilder::argumentCount(command_);
    if (!count || svg::lowerCased(command_) == 'a') {
        // Takes one number a turn; `nextCommand` keeps the letter while numbers follow, so the
        // seven of "A 5 5 0 0 1 10 10" take seven turns and draw nothing.
        scanNumber();
        builder_.forgetControlPoints();
        return;
    }
    std::array<double, svg::PathDataBuilder::kMaxArguments> arguments{};
    for (std::size_t i = 0; i < *count; ++i)
        arguments[i] = scanNumber().value_or(missingArgument());
    // Must come before the change of letter below, or the move itself would be drawn as a line. In
    // "M 0 0 10 0" the first pair moves and the second is applied as "L".
    builder_.apply(command_, arguments);
    // Further pairs after a move draw lines.
    if (svg::lowerCased(command_) == 'm')
        command_ = command_ == 'M' ? 'L' : 'l';
}

// Keeps a lone "H" or "V" from moving the pen: at (3, 7) a "V" without a number gets 7, where 0
// would draw a line to y = 0. For the relative forms 0 already means no movement.
double GlyphPathReader::missingArgument() const noexcept {
    const platform::Point current = builder_.currentPoint();
    return command_ == 'H' ? current.x : command_ == 'V' ? current.y : 0;
}

std::optional<double> GlyphPathReader::scanNumber() {
    skipSeparators();
    std::string token;
    takeOneOf(U"+-", token);
    takeDigits(token);
    if (takeOneOf(U".", token))
        takeDigits(token);
    if (takeOneOf(U"eE", token)) {
        takeOneOf(U"+-", token);
        takeDigits(token);
    }
    return platform::parseNumber(token);
}

void GlyphPathReader::skipSeparators() {
    while (peek() == ',' || platform::isWhitespace(peek()))
        ++cursor_;
}

void GlyphPathReader::takeDigits(std::string& token) {
    while (platform::isNumeric(peek()))
        token += asciiOrUnknown(text_[cursor_++]);
}

// At the end `peek` gives 0, which is in none of the symbol sets, so the cursor stays within the
// text.
bool GlyphPathReader::takeOneOf(std::u32string_view symbols, std::string& token) {
    if (symbols.find(peek()) == symbols.npos)
        return false;
    token += asciiOrUnknown(text_[cursor_++]);
    return true;
}

}  // namespace penloom
