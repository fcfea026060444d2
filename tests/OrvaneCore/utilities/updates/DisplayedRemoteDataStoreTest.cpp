/*
 * Checks that a type-erased wrapper and the static store type behind it read and write the same
 * set of identifiers. Changes go in through one side and are read back through the other.
 */
#include "OrvaneCore/utilities/updates/DisplayedRemoteDataStore.h"

#include "OrvaneCore/utilities/updates/AnyDisplayedRemoteDataStore.h"

#include <gmock/gmock.h>

#include <set>

namespace orvane {
namespace {

// Keeps its memory in static members, so it lasts for the whole process and not for one test.
struct Store : DisplayedRemoteDataStore<Store, int> {
    static inline std::set<int> stored;
    static inline int writes = 0;

    static std::set<int> displayedIdentifiers() { return stored; }
    static void setDisplayedIdentifiers(const std::set<int>& identifiers) {
        stored = identifiers;
        ++writes;
    }
};

TEST(DisplayedRemoteDataStoreTest, AWrapperAndItsStoreShareOneMemory) {
    const auto wrapper = AnyDisplayedRemoteDataStore<int>::of<Store>();
    Store::writes = 0;
    wrapper.setDisplayed(true, 1);
    wrapper.setDisplayed(true, 1);
    Store::setDisplayed(true, 2);
    wrapper.setDisplayed(false, 3);
    EXPECT_THAT(Store::stored, testing::ElementsAre(1, 2));
    // A call writes even if it changes nothing: the repeated 1 and the removal of the absent 3
    // count too, which makes 4.
    EXPECT_EQ(Store::writes, 4);

    wrapper.setDisplayed(false, 1);
    EXPECT_FALSE(Store::isDisplayed(1));
    EXPECT_TRUE(wrapper.isDisplayed(2));

    Store::reset();
    EXPECT_FALSE(wrapper.isDisplayed(2));
}

}  // namespace
}  // namespace orvane
