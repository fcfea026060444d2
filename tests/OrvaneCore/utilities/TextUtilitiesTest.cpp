/*
 * Checks text helpers at their edges: first-letter case changes on characters of several bytes,
 * replacement of several patterns, lenient version parsing and Markdown table layout. The tests
 * pass in literal text and compare the result in full.
 */
#include "OrvaneCore/utilities/MarkdownString.h"
#include "OrvaneCore/utilities/SemanticVersion.h"
#include "OrvaneCore/utilities/Strings.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(StringsTest, ChangesTheCaseOfTheFirstCharacterOnly) {
    EXPECT_EQ(capitalizingFirstLetter("élan vital"), "Élan vital");
    EXPECT_EQ(capitalizingFirstLetter("ßx"), "SSx");
    EXPECT_EQ(lowercasingFirstLetter("ÄÖ"), "äÖ");
    EXPECT_EQ(capitalizingFirstLetter(""), "");
}

TEST(StringsTest, ReplacementNeverFeedsOnItself) {
    // The input is read once: the letters put in for a are not matched again, and the empty
    // pattern matches nowhere instead of inserting x.
    EXPECT_EQ(replacingEach("a-A-a", {{"a", "aa"}, {"-", ""}, {"", "x"}}), "aaAaa");
}

TEST(SemanticVersionTest, ReadsTheLeadingNumbers) {
    // The first component that is no number ends the reading and the rest count as zero, so 1.x.3
    // gives 1.0.0, not 1.0.3.
    const std::pair<const char*, const char*> cases[] = {{"1.2.3", "1.2.3"}, {" 2.0 \n", "2.0.0"}, {"1.2.3.4", "1.2.3"},
                                                         {"1..3", "1.0.0"},  {"1.x.3", "1.0.0"},   {"-1.+2", "-1.2.0"}};
    for (const auto& [text, version] : cases)
        EXPECT_EQ(SemanticVersion::parse(text).value().description(), version);
    for (const char* text : {"", "v1.2", ".1", "99999999999999999999"})
        EXPECT_EQ(SemanticVersion::parse(text), std::nullopt) << text;
    EXPECT_EQ(SemanticVersion::parse(std::nullopt), std::nullopt);
    EXPECT_GT(SemanticVersion::parse("1.10"), SemanticVersion::parse("1.9.9"));
}

TEST(MarkdownStringTest, PadsByCharactersAndFillsRaggedRows) {
    using enum MarkdownString::TableHeaderColumn::Alignment;
    // The accented e is two code points but one character. In a column 4 wide it leaves 3 spaces,
    // 1 before and 2 after it.
    EXPECT_EQ(MarkdownString::table({{"Name", left}, {"Size", right}, {"Kind", center}},
                                    {{{"a", "1", "e\u0301"}, true}, {{"b", "2", "", "xy"}}, {{"c"}}}),
              "| Name | Size | Kind |    |\n"
              "|------|-----:|:----:|----|\n"
              "| ✓ a  |    1 |  e\u0301   |    |\n"
              "| b    |    2 |      | xy |\n"
              "| c    |      |      |    |");
    EXPECT_EQ(MarkdownString::table({}, {}), "|\n|");
}

}  // namespace
}  // namespace orvane
