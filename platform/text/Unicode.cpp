/*
 * Carries out the text operations with ICU. Conversions of whole strings go to UTF-16 and back,
 * which replaces invalid bytes on the way, and case mapping uses the root locale so that the
 * user's language has no influence. `graphemes` and `trimmed` return views, so they walk the
 * original bytes, with a short path for ASCII.
 */
#include "platform/text/Unicode.h"

#include "platform/text/IcuSupport.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>

namespace platform {
using namespace icu_support;
namespace {

// `form` is one of ICU's getters for a shared normalizer. ICU owns that object, so it must not be
// deleted here.
icu::UnicodeString normalized(const icu::UnicodeString& text, const icu::Normalizer2* (*form)(UErrorCode&)) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = form(status);
    requireSuccess(status);
    icu::UnicodeString result = normalizer->normalize(text, status);
    requireSuccess(status);
    return result;
}

/// Decodes the code point at `offset` and steps past it.
char32_t nextCodePoint(std::string_view text, std::size_t& offset) noexcept {
    UChar32 codePoint = 0;
    // Needs `offset` below the size. A malformed sequence yields U+FFFD and still moves on by at
    // least one byte, so the callers' loops end.
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), offset, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

}  // namespace

std::string validUtf8(std::string_view text) {
    return toUtf8(fromUtf8(text));
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();)
        codePoints.push_back(nextCodePoint(text, offset));
    return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    icu::UnicodeString text;
    // An unpaired surrogate is accepted here and becomes U+FFFD in `toUtf8`.
    for (const char32_t codePoint : codePoints)
        text.append(static_cast<UChar32>(codePoint));
    return toUtf8(text);
}

std::string composed(std::string_view text) {
    return toUtf8(normalized(fromUtf8(text), icu::Normalizer2::getNFCInstance));
}
std::string decomposed(std::string_view text) {
    return toUtf8(normalized(fromUtf8(text), icu::Normalizer2::getNFDInstance));
}
std::string lowercased(std::string_view text) {
    return toUtf8(fromUtf8(text).toLower(icu::Locale::getRoot()));
}
std::string uppercased(std::string_view text) {
    return toUtf8(fromUtf8(text).toUpper(icu::Locale::getRoot()));
}

std::string foldedForSearch(std::string_view text) {
    // Decomposition comes after case folding so that marks stand alone and can be dropped: "É"
    // becomes "é", then "e" with a separate accent, then "e". Folding may lengthen a text, as "ß"
    // gives "ss", and a text of marks alone ends up empty.
    const icu::UnicodeString letters = normalized(fromUtf8(text).foldCase(), icu::Normalizer2::getNFDInstance);
    icu::UnicodeString folded;
    // Steps by code point, so a surrogate pair is not split.
    for (int32_t i = 0; i < letters.length(); i = letters.moveIndex32(i, 1))
        if (const UChar32 codePoint = letters.char32At(i); u_charType(codePoint) != U_NON_SPACING_MARK)
            folded.append(codePoint);
    return toUtf8(folded);
}

std::vector<std::string_view> graphemes(std::string_view text) {
    std::vector<std::string_view> characters;
    characters.reserve(text.size());
    // Between two ASCII characters other than CR LF there is always a break, and the break iterator is many times
    // slower than this: it only sees the stretches around wider characters.
    const auto breaksBefore = [text](std::size_t offset) {
        // True means a certain break; false only means that the iterator has to decide.
        return offset == 0 || offset == text.size() ||
               (U8_IS_SINGLE(text[offset - 1]) && U8_IS_SINGLE(text[offset]) &&
                !(text[offset - 1] == '\r' && text[offset] == '\n'));
    };
    // Stays null for text that is all ASCII without CR LF, which therefore never touches the
    // iterator.
    icu::BreakIterator* breaks = nullptr;
    icu::LocalUTextPointer input;
    for (std::size_t offset = 0; offset < text.size();) {
        // `offset` is at the start of a character here, so a certain break one byte on makes that
        // byte a whole character.
        if (breaksBefore(offset + 1)) {
            characters.push_back(text.substr(offset++, 1));
            continue;
        }
        if (!breaks) {
            UErrorCode status = U_ZERO_ERROR;
            // Making an iterator costs far more than running it.
            thread_local std::unique_ptr<icu::BreakIterator> iterator(
                icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
            requireSuccess(status);
            input = openInPlace(text);
            // The iterator outlives the call and still refers to an earlier text, so each call
            // that needs it sets its own once.
            iterator->setText(input.getAlias(), status);
            requireSuccess(status);
            breaks = iterator.get();
        }
        // The stretch runs to the next certain break, where the iterator stops too. In "abé", "a"
        // takes the short path; from offset 1 the stretch ends at 4, and the iterator reports 2
        // and 4, giving "b" and "é".
        std::size_t end = offset + 1;
        while (!breaksBefore(end))
            ++end;
        for (auto next = static_cast<std::size_t>(breaks->following(static_cast<int32_t>(offset)));;
             next = static_cast<std::size_t>(breaks->next())) {
            characters.push_back(text.substr(offset, next - offset));
            offset = next;
            if (offset >= end)
                break;
        }
    }
    return characters;
}

bool isLetter(char32_t codePoint) noexcept {
    // The Alphabetic property is wider than the letter categories: the Roman numeral sign "Ⅷ" has
    // it, and is numeric as well.
    return u_isUAlphabetic(static_cast<UChar32>(codePoint));
}

bool isNumeric(char32_t codePoint) noexcept {
    return u_getIntPropertyValue(static_cast<UChar32>(codePoint), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isWhitespace(char32_t codePoint) noexcept {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

std::string_view trimmed(std::string_view text) noexcept {
    // One forward pass finds both ends: `first` keeps the earliest character that is not white
    // space, `end` follows the latest. " a b " gives 1 and 4, so "a b". With white space alone
    // both stay at the size, and the view is empty.
    std::size_t first = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        bool isSpace = false;
        if (const char byte = text[offset]; U8_IS_SINGLE(byte)) {
            // ASCII white space is the tab to the carriage return, and the space.
            isSpace = byte == ' ' || (byte >= '\t' && byte <= '\r');
            ++offset;
        } else {
            isSpace = isWhitespace(nextCodePoint(text, offset));
        }
        if (!isSpace) {
            first = std::min(first, start);
            end = offset;
        }
    }
    return text.substr(first, end - first);
}

}  // namespace platform
