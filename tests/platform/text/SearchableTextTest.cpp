/*
 * Checks a search that ignores case and accents and reports matches in whole characters as a
 * reader sees them, not in bytes or code points. Both text and query are wrapped the same way, and
 * byteOffset turns a match back into a slice of the original text.
 */
#include "platform/text/SearchableText.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(SearchableTextTest, FindsWholeCharactersWhateverTheirCaseAndAccents) {
    struct Case {
        const char* text;
        const char* query;
        const char* found;  ///< As written in the text; null for no match.
        std::size_t firstCharacter;
    };
    // "ß" folds to "ss", so "mas" ends inside it and the match widens to the whole letter. "\r\n"
    // counts as one character, which puts "b" at 2. An accent alone does not match part of "é".
    const Case cases[] = {
        {"A Plot", "pLOT", "Plot", 2},
        {"Déjà Crème!", "creme", "Crème", 5},
        {"e\u0301e\u0301 cafe\u0301.", "CAFÉ", "cafe\u0301", 3},
        {"Große Straße x", "strasse", "Straße", 6},
        {"Maß", "mas", "Maß", 0},
        {"🇳🇱👩‍🎨 万年筆", "年", "年", 4},
        {"a\r\nb", "b", "b", 2},
        {"\u0301a", "a", "a", 1},
        {"plot", "plots", nullptr},
        {"plot", "", nullptr},
        {"é", "\u0301", nullptr},
        {"", "a", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SearchableText text(c.text);
        const auto match = text.find(SearchableText(c.query));
        ASSERT_EQ(match.has_value(), c.found != nullptr);
        // The offset one past the last character must be valid, as a match may end there.
        EXPECT_EQ(text.byteOffset(text.characterCount()), text.text().size());
        if (match) {
            const std::size_t begin = text.byteOffset(match->begin);
            EXPECT_EQ(text.text().substr(begin, text.byteOffset(match->end) - begin), c.found);
            EXPECT_EQ(match->begin, c.firstCharacter);
        }
    }
}

TEST(SearchableTextTest, AMatchMustLieInsideTheRange) {
    const SearchableText text("äb äb äb");
    const SearchableText query("ab");
    // The text has 8 characters with matches at 0, 3 and 6. Starting at 1 rules out the first, and
    // the end of 99 is cut to the text. With an end of 4, the match from 3 to 5 no longer fits.
    EXPECT_EQ(text.find(query, {1, 99}), (TextRange{3, 5}));
    EXPECT_EQ(text.find(query, {1, 4}), std::nullopt);
    EXPECT_EQ(text.find(query, {8, 8}), std::nullopt);
}

}  // namespace
}  // namespace platform
