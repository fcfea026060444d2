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
    EXPECT_EQ(replacingEach("a-A-a", {{"a", "aa"}, {"-", ""}, {"", "x"}}), "aaAaa");
}

}  // namespace
}  // namespace orvane
