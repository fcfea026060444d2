/*
 * Checks the functions that name the layers of a split, using tables of plain strings. Taking a
 * name apart, counting a suffix up and joining the parts again come first, then the names of whole
 * splits, whose expected values follow the same rules.
 */
#include "Penloom/document/split/SplitNaming.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using namespace split_naming;
using testing::ElementsAre;

// A suffix follows a space, starts with a lowercase letter and goes on in lowercase letters or
// digits; six characters pass, nine do not. Otherwise the whole name, even with a trailing space,
// is the base.
TEST(SplitNamingTest, TellsASplitSuffixFromTheRestOfTheName) {
    const struct {
        const char* name;
        const char* base;
        const char* suffix;
    } cases[] = {
        {"Rose a", "Rose", "a"},
        {"Rose b12", "Rose", "b12"},
        {"Rose A", "Rose A", ""},
        {"Rose 2", "Rose 2", ""},
        {"Rose abcdefghi", "Rose abcdefghi", ""},
        {"Rose a-b", "Rose a-b", ""},
        {"Rose", "Rose", ""},
        {"my spiral", "my", "spiral"},
        {"Rose ", "Rose ", ""},
    };
    using Parts = std::pair<std::string, std::string>;
    for (const auto& each : cases)
        EXPECT_EQ(nameParts(each.name), Parts(each.base, each.suffix)) << each.name;
}

// Only the last run of letters or digits counts up, and leading zeros in it are dropped.
TEST(SplitNamingTest, CountsSuffixesUpLikeAnOdometer) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "a"},     {"a", "b"},     {"z", "aa"},    {"az", "ba"},      {"zz", "aaa"},
        {"a9", "a10"}, {"a09", "a10"}, {"a007", "a8"}, {"ab9z", "ab9aa"}, {"spiral", "spiram"},
    };
    for (const auto& [suffix, next] : cases)
        EXPECT_EQ(nextSuffix(suffix), next) << suffix;
    EXPECT_EQ(joinedName("Rose", ""), "Rose");
    EXPECT_EQ(joinedName("Rose", "c"), "Rose c");
}

TEST(SplitNamingTest, NamesTheSourceAndTheNewLayerByTheLayersAfterTheSource) {
    using Names = std::pair<std::string, std::string>;
    EXPECT_EQ(layerNames("Spiral", {"Spiral"}, 0), Names("Spiral a", "Spiral b"));
    EXPECT_EQ(layerNames("Spiral a", {"Spiral a"}, 0), Names("Spiral a", "Spiral b"));
    EXPECT_EQ(layerNames("Spiral b", {"Spiral b"}, 0), Names("Spiral b", "Spiral c"));
    EXPECT_EQ(layerNames("Spiral z", {"Spiral z"}, 0), Names("Spiral z", "Spiral aa"));
    EXPECT_EQ(layerNames("Spiral a9", {"Spiral a9"}, 0), Names("Spiral a9", "Spiral a10"));
    EXPECT_EQ(layerNames("Spiral a", {"Spiral a", "Spiral b"}, 0), Names("Spiral a1", "Spiral a2"));
    EXPECT_EQ(layerNames("Spiral a1", {"Spiral a1", "Spiral a2"}, 0), Names("Spiral a1a", "Spiral a1b"));
    // A "Spiral b" before the source takes no name away, unlike one after it.
    EXPECT_EQ(layerNames("Spiral a", {"Spiral b", "Spiral a"}, 1), Names("Spiral a", "Spiral b"));
    EXPECT_EQ(layerNames("Layer 2", {"Layer 2"}, 0), Names("Layer 2 a", "Layer 2 b"));
    EXPECT_EQ(layerNames("my spiral", {"my spiral"}, 0), Names("my spiral", "my spiram"));
}

TEST(SplitNamingTest, NamesSeveralNewLayersInAChain) {
    // Three new layers give four names. "Rose x" blocks plain counting, so "Rose b" leads to "Rose
    // b2" and that to "Rose b2b".
    EXPECT_THAT(chainedNames("Rose", {"Rose", "Rose x"}, 0, 3), ElementsAre("Rose a", "Rose b", "Rose b2", "Rose b2b"));
    EXPECT_THAT(chainedNames("Knot", {"Other", "Knot"}, 1, 3), ElementsAre("Knot a", "Knot b", "Knot c", "Knot d"));
}

}  // namespace
}  // namespace penloom
