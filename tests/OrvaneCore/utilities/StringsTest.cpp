/*
 * Checks changes of case beyond ASCII and two kinds of text replacement, both of which leave
 * inserted text from being replaced by its own key again.
 */
#include "OrvaneCore/utilities/Strings.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(StringsTest, ChangesTheCaseOfTheFirstCharacterOnly) {
    EXPECT_EQ(capitalizingFirstLetter("élan vital"), "Élan vital");
    // The capital of "ß" is two letters, so the text grows.
    EXPECT_EQ(capitalizingFirstLetter("ßx"), "SSx");
    EXPECT_EQ(lowercasingFirstLetter("ÄÖ"), "äÖ");
    EXPECT_EQ(capitalizingFirstLetter(""), "");
}

TEST(StringsTest, ReplacementNeverFeedsOnItself) {
    // Each "a" doubles once, giving "aa-A-aa", then the dashes go. The empty key matches nothing.
    EXPECT_EQ(replacingEach("a-A-a", {{"a", "aa"}, {"-", ""}, {"", "x"}}), "aaAaa");
}

TEST(StringsTest, OnePassReplacementLeavesWhatItPutInAlone) {
    // The keys overlap on purpose: "{" begins all the other non-empty ones, and some values are
    // keys themselves.
    const std::map<std::string, std::string> labels = {
        {"{a}", "{b}"}, {"{b}", "B"}, {"{ab}", "long"}, {"{", "brace"}, {"", "x"}, {"{c}", "{"}};
    struct Case { const char* name; const char* text; const char* filled; };
    // In "{c}{x" the first key gives "{"; then no longer key fits "{x", so "{" becomes "brace". In
    // "{c}b}" the new "{" must not join "b}" into a key.
    const Case cases[] = {
        {"value names another key", "{a} {b}", "{b} B"},
        {"value names itself", "{b}{a}{a}", "B{b}{b}"},
        {"longest key wins", "{ab}", "long"},
        {"shorter key where the longer fails", "{c}{x", "{bracex"},
        {"value opens a key with what follows", "{c}b}", "{b}"},
        {"no keys", "plain text", "plain text"},
        {"empty text", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(replacingInOnePass(c.text, labels), c.filled);
    }
}

}  // namespace
}  // namespace orvane
