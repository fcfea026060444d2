/*
 * Checks the exact text of Markdown tables, including padding, alignment and rows of unequal
 * length.
 */
#include "OrvaneCore/utilities/MarkdownString.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(MarkdownStringTest, PadsByCharactersAndFillsRaggedRows) {
    using enum MarkdownString::TableHeaderColumn::Alignment;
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
