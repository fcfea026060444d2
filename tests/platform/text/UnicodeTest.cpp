/*
 * Checks normalisation, case folding, splitting into visible characters and regular expressions on
 * text beyond ASCII.
 */
#include "platform/text/Unicode.h"

#include "platform/base/Error.h"
#include "platform/text/Regex.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

TEST(UnicodeTest, NormalisesAndFolds) {
    EXPECT_EQ(composed("e\u0301"), "\u00E9");
    EXPECT_EQ(decomposed("\u00E9"), "e\u0301");
    EXPECT_EQ(foldedForSearch("Crème STRAßE Ἀθήνα"), "creme strasse αθηνα");
    // Uppercasing may lengthen the text: "ß" becomes "SS".
    EXPECT_EQ(uppercased("éß"), "ÉSS");
}

TEST(UnicodeTest, SplitsAndTrimsByCharactersNotBytes) {
    EXPECT_THAT(graphemes("ae\u0301🇳🇿\r\n"), ElementsAre("a", "e\u0301", "🇳🇿", "\r\n"));
    EXPECT_THAT(graphemes({}), ElementsAre());
    // ASCII next to wider characters: marks that join it, pairs of flags, sequences joined by ZWJ, a prepended mark.
    EXPECT_THAT(graphemes("x#\uFE0F\u20E3y"), ElementsAre("x", "#\uFE0F\u20E3", "y"));
    // Regional indicators pair from the left, so the third one stands alone.
    EXPECT_THAT(graphemes("ab🇳🇿🇳z\u0301"), ElementsAre("a", "b", "🇳🇿", "🇳", "z\u0301"));
    EXPECT_THAT(graphemes("a👩\u200D👧b"), ElementsAre("a", "👩\u200D👧", "b"));
    EXPECT_THAT(graphemes("a\u0600bc"), ElementsAre("a", "\u0600b", "c"));
    // Only "\r" directly before "\n" joins it, and an accent after a line break has no letter to
    // join, so it stands by itself.
    EXPECT_THAT(graphemes("\r\r\n\u0301é\n"), ElementsAre("\r", "\r\n", "\u0301", "é", "\n"));
    EXPECT_EQ(trimmed("\u00A0\t à b\n"), "à b");
    EXPECT_EQ(trimmed(" \n"), "");
    // The byte 0xFF never occurs in UTF-8 and comes back as the replacement character.
    EXPECT_EQ(fromCodePoints(toCodePoints("😀\xFF")), "😀\uFFFD");
}

TEST(RegexTest, FindsGroupsAndReplaces) {
    const Regex pair(R"((?i)(\w+)=(é)?)");
    // "É" matches "é" without regard to case, and \w takes in "ö" and "ß". The optional group that
    // matched nothing is given as an empty string.
    EXPECT_THAT(pair.allMatches("größe=É, b="),
                ElementsAre(ElementsAre("größe=É", "größe", "É"), ElementsAre("b=", "b", "")));
    EXPECT_EQ(pair.firstMatch("none"), std::nullopt);
    EXPECT_EQ(pair.replaceAll("a=é b=", "<$1>"), "<a> <b>");
}

TEST(RegexTest, BadPatternsAndRunawayMatchesAreErrors) {
    EXPECT_THROW(Regex("("), Error);
    // Without a "b", the nested repeats can split the 60 letters in exponentially many ways, so
    // the search has to give up with an error.
    EXPECT_THROW((void)Regex("(a+)+b").firstMatch(std::string(60, 'a')), Error);
}

}  // namespace
}  // namespace platform
