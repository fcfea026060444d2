/*
 * Cuts Markdown into sections at its headings and reduces it to plain text, mostly against results
 * written out by hand. The reduction is also compared with a chain of regular expressions on
 * random input and run on very long rows of brackets, and the chunks of a whole page are put
 * together again.
 */
#include "OrvaneCore/documentation/sections/DocumentationSectioner.h"

#include "platform/text/Regex.h"
#include "platform/text/Unicode.h"
#include "tests/support/Fixtures.h"

#include <gmock/gmock.h>

#include <random>

namespace orvane {
namespace {

using namespace DocumentationSectioner;
using namespace testing;

TEST(DocumentationSectionerTest, CutsAtHeadingsAndNumbersTheSections) {
    EXPECT_THAT(sections("Intro *text*\n\n# One\n## [Two](x)\n\nBody\nlines\n", "P"),
                ElementsAre(DocumentationSection{"P#0", 0, "", "Intro *text*\n", "Intro text"},
                            DocumentationSection{"P#1", 1, "One", "# One", ""},
                            DocumentationSection{"P#2", 2, "Two", "## [Two](x)\n\nBody\nlines\n", "Body lines"}));
}

TEST(DocumentationSectionerTest, BlankTextUsesUpNoAnchor) {
    EXPECT_THAT(sections("", "P"), IsEmpty());
    EXPECT_THAT(sections(" \n\t\u00A0\n", "P"), IsEmpty());
    // The blank lines before the heading make no section, so the heading gets number 0.
    EXPECT_THAT(sections("\n \n# One", "P"), ElementsAre(Field(&DocumentationSection::anchorID, "P#0")));
}

TEST(DocumentationSectionerTest, AHeadingIsOneToSixHashesAndASpace) {
    struct Case {
        const char* line;
        int level;
        const char* heading;
    };
    // White space before the hashes does not change the level, but the heading text then keeps the
    // hashes, since the reduction drops them just at the very start of a text.
    const Case cases[] = {
        {"###### Six", 6, "Six"},
        {"# ", 1, ""},
        {" \t ## Inset", 2, "## Inset"},
        {"##Word", 0, ""},
        {"####### Seven", 0, ""},
        {"###", 0, ""},
        {"#\tTab", 0, ""},
        {"a # b", 0, ""},
        {"Title\n=====", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto found = sections(c.line, "P");
        ASSERT_THAT(found, SizeIs(1));
        EXPECT_EQ(found[0].level, c.level);
        EXPECT_EQ(found[0].headingText, c.heading);
    }
}

TEST(DocumentationSectionerTest, EveryKindOfLineBreakEndsALine) {
    for (const std::string end : {"\n", "\r\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"}) {
        // In UTF-8, "Å" ends in the byte 0x85 and "…" begins with 0xE2 0x80, which also occur in
        // U+0085 and U+2028; comparing single bytes could cut inside a character. Chunks are
        // joined with "\n" whatever the break was, and "\r\n" counts as one.
        EXPECT_THAT(sections("Å…" + end + "# B" + end + "c", "P"),
                    ElementsAre(Field(&DocumentationSection::markdownChunk, "Å…"),
                                Field(&DocumentationSection::markdownChunk, "# B\nc")));
    }
}

TEST(DocumentationSectionerTest, ReducesMarkdownToOneLineOfText) {
    // Heading hashes and a list dash go only at the start of the text, not of each line, while
    // asterisks, underscores and backticks go everywhere.
    const std::pair<const char*, const char*> cases[] = {
        {"![a pen](pen.png) and [a\nlink](http://x)", "a pen and a link"},
        {"[![badge](b.svg)](http://x)", "badge"},
        {"## **Bold** `code` snake_case", "Bold code snakecase"},
        {"- one\n- two\n* three", "one - two three"},
        {"| a | b |\n> quoted", "a b quoted"},
        {"text\n# later", "text # later"},
        {" a\u00A0\u2003b\n", "a b"},
        {"[$1](x) [open (", "$1 [open ("},
    };
    for (const auto& [markdown, text] : cases)
        EXPECT_EQ(plainText(markdown), text);
}

/// The reduction as regular expressions state it.
std::string plainTextByExpressions(std::string_view markdown) {
    // The order matters: with images reduced first, "[![a](b)](c)" becomes "[a](c)" and then "a".
    static const std::pair<platform::Regex, std::string_view> reductions[] = {
        {platform::Regex(R"(!\[([^\]]*+)\]\([^)]*+\))"), "$1"},
        {platform::Regex(R"(\[([^\]]*+)\]\([^)]*+\))"), "$1"},
        {platform::Regex(R"(^#{1,6}\s+|[*_`])"), ""},
        {platform::Regex(R"([|>]|^\s*[-+]\s+)"), " "},
        {platform::Regex(R"(\s+)"), " "},
    };
    std::string text(markdown);
    for (const auto& [pattern, replacement] : reductions)
        text = pattern.replaceAll(text, replacement);
    return std::string(platform::trimmed(text));
}

TEST(DocumentationSectionerTest, ReducesMarkdownAsTheRegularExpressionsWould) {
    // Marks and white space, also beyond ASCII, in random order, so that notations nest, break off and overlap.
    constexpr std::string_view kPieces[] = {
        "!",  "[",  "]",    "(",  ")",  "](",     "![",     "#",      "##",     "###",    "#######", " ",
        "\t", "\n", "\r\n", "\v", "\f", "\u0085", "\u00A0", "\u1680", "\u2007", "\u2028", "\u3000",  "\u200B",
        "*",  "_",  "`",    "|",  ">",  "-",      "+",      "é",      "ink",    "$1",     "\u00C2",  "\u2080",
    };
    // The fixed seed gives the same 4000 texts on each run, of up to 23 pieces.
    std::mt19937 random(11);
    for (int round = 0; round < 4000; ++round) {
        std::string markdown;
        for (std::size_t count = random() % 24; count > 0; --count)
            markdown += kPieces[random() % std::size(kPieces)];
        EXPECT_EQ(plainText(markdown), plainTextByExpressions(markdown)) << markdown;
    }
}

TEST(DocumentationSectionerTest, LinksAcrossThousandsOfBracketsAreFound) {
    // Without the closing parenthesis nothing is a link. In the second text the first bracket
    // opens the link, so just that one goes. Searching ahead anew from each bracket would take
    // some 20 billion steps for the first text.
    EXPECT_EQ(plainText(std::string(200'000, '[') + "](x"), std::string(200'000, '[') + "](x");
    EXPECT_EQ(plainText(std::string(100'000, '[') + "x](y)"), std::string(99'999, '[') + "x");
}

TEST(DocumentationSectionerTest, TheChunksOfAPageAddUpToThePage) {
    const std::string page = test::contentsOf(test::fixturePath("documentation/Guide.md"));
    std::string chunks;
    std::vector<int> levels;
    for (const DocumentationSection& section : sections(page, "guide")) {
        chunks += section.markdownChunk + '\n';
        levels.push_back(section.level);
    }
    // Each chunk lacks the line break that ended it; adding one to the last as well gives one more
    // than the page has.
    EXPECT_EQ(chunks, page + '\n');
    EXPECT_THAT(levels, ElementsAre(0, 1, 2, 2, 3, 2));
}

}  // namespace
}  // namespace orvane
