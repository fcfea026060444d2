#include "OrvaneCore/documentation/sections/DocumentationSectioner.h"

#include "tests/support/Fixtures.h"

#include <gmock/gmock.h>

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
    EXPECT_THAT(sections("\n \n# One", "P"), ElementsAre(Field(&DocumentationSection::anchorID, "P#0")));
}

TEST(DocumentationSectionerTest, AHeadingIsOneToSixHashesAndASpace) {
    struct Case {
        const char* line;
        int level;
        const char* heading;
    };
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
        EXPECT_THAT(sections("Å…" + end + "# B" + end + "c", "P"),
                    ElementsAre(Field(&DocumentationSection::markdownChunk, "Å…"),
                                Field(&DocumentationSection::markdownChunk, "# B\nc")));
    }
}

TEST(DocumentationSectionerTest, ReducesMarkdownToOneLineOfText) {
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

TEST(DocumentationSectionerTest, TheChunksOfAPageAddUpToThePage) {
    const std::string page = test::contentsOf(test::fixturePath("documentation/Guide.md"));
    std::string chunks;
    std::vector<int> levels;
    for (const DocumentationSection& section : sections(page, "guide")) {
        chunks += section.markdownChunk + '\n';
        levels.push_back(section.level);
    }
    EXPECT_EQ(chunks, page + '\n');
    EXPECT_THAT(levels, ElementsAre(0, 1, 2, 2, 3, 2));
}

}  // namespace
}  // namespace orvane
