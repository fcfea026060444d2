/*
 * Checks how layer names are made unique and how a duplicate's base name is found.
 */
#include "Penloom/inspector/model/LayerNaming.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(LayerNamingTest, UniqueNamesTakeTheFirstFreeNumber) {
    EXPECT_EQ(uniqueLayerName("Waves", {"Grid"}), "Waves");
    EXPECT_EQ(uniqueLayerName("Waves", {"Waves"}), "Waves 2");
    // The gap at 3 is filled although 4 is taken.
    EXPECT_EQ(uniqueLayerName("Waves", {"Waves", "Waves 2", "Waves 4"}), "Waves 3");
    // Names that differ only in case do not clash.
    EXPECT_EQ(uniqueLayerName("Waves", {"waves"}), "Waves");
}

TEST(LayerNamingTest, DuplicateBaseNamesDropNumbersAndCopyInAnyOrder) {
    struct Case { const char* name; const char* base; };
    // Endings go one after another: "A Copy Copy 3" loses 3, then Copy twice. " 12" and "Copy"
    // stay whole.
    const Case cases[] = {
        {"Waves", "Waves"},       {"Waves 2", "Waves"},      {"Grid Copy 4", "Grid"}, {"Layer 10", "Layer"},
        {"A Copy Copy 3", "A"},   {"A 3 Copy", "A"},         {" 12", " 12"},          {"Copy", "Copy"},
        {"Waves2", "Waves2"},     {"Waves copy", "Waves copy"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(duplicateBaseName(c.name), c.base) << c.name;
}

}  // namespace
}  // namespace penloom
