/*
 * Checks how version text is read and ordered.
 */
#include "OrvaneCore/utilities/SemanticVersion.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(SemanticVersionTest, ReadsTheLeadingNumbers) {
    // Missing parts become 0 and a fourth is dropped. Reading stops at the first part that is no
    // number, so "1..3" gives 1.0.0.
    const std::pair<const char*, const char*> cases[] = {{"1.2.3", "1.2.3"}, {" 2.0 \n", "2.0.0"}, {"1.2.3.4", "1.2.3"},
                                                         {"1..3", "1.0.0"},  {"1.x.3", "1.0.0"},   {"-1.+2", "-1.2.0"}};
    for (const auto& [text, version] : cases)
        EXPECT_EQ(SemanticVersion::parse(text).value().description(), version);
    // Without a first number that fits there is no version.
    for (const char* text : {"", "v1.2", ".1", "99999999999999999999"})
        EXPECT_EQ(SemanticVersion::parse(text), std::nullopt) << text;
    EXPECT_EQ(SemanticVersion::parse(std::nullopt), std::nullopt);
    // Compared as numbers, 10 is above 9; as text it would be below.
    EXPECT_GT(SemanticVersion::parse("1.10"), SemanticVersion::parse("1.9.9"));
}

}  // namespace
}  // namespace orvane
