/*
 * Checks JSON indentation and invalid UTF-8: prettyPrintedJSONString puts U+FFFD for a bad byte,
 * while utf8String gives an empty string.
 */
#include "OrvaneCore/utilities/Data.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

TEST(DataTest, AnyBytesCanBeShownAsText) {
    EXPECT_THAT(prettyPrintedJSONString(R"({"a":1})"), testing::StartsWith("{\n "));
    EXPECT_EQ(prettyPrintedJSONString("not \xFF json"), "not \uFFFD json");
    EXPECT_EQ(utf8String("é"), "é");
    EXPECT_EQ(utf8String("a\xFF"), "");
}

}  // namespace
}  // namespace orvane
