/*
 * Exercises the two stores that remember which remote messages and which app versions were already
 * displayed. The tests write through the stores and inspect the JSON arrays in the standard user
 * defaults, or plant JSON there and read it back through the stores. Both sides share those
 * defaults, so the first test needs them to hold neither identifier.
 */
#include "Penloom/remote/DisplayedRemoteDataStores.h"

#include "platform/system/UserDefaults.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

platform::UserDefaults& defaults() {
    return platform::UserDefaults::standard();
}

TEST(DisplayedRemoteDataStoresTest, NothingStoredMeansNothingDisplayed) {
    EXPECT_FALSE(DisplayedRemoteMessagesStore::shared().isDisplayed(7));
    EXPECT_FALSE(DisplayedNewAppVersionsStore::shared().isDisplayed("1.5.0"));
}

TEST(DisplayedRemoteDataStoresTest, RecordsEachIdentifierOnceUnderItsKey) {
    const auto& messages = DisplayedRemoteMessagesStore::shared();
    messages.setDisplayed(true, 7);
    // The repeated call is deliberate: "[7]" below shows that a second write adds no duplicate.
    messages.setDisplayed(true, 7);
    EXPECT_EQ(defaults().get<platform::JsonValue>("app.displayedRemoteMessageIDs")->dump(), "[7]");
    EXPECT_TRUE(messages.isDisplayed(7));
    messages.setDisplayed(false, 7);
    // Taking out the last identifier leaves an empty array under the key, not a missing value.
    EXPECT_EQ(defaults().get<platform::JsonValue>("app.displayedRemoteMessageIDs")->dump(), "[]");

    DisplayedNewAppVersionsStore::shared().setDisplayed(true, "1.5.0");
    EXPECT_EQ(defaults().get<platform::JsonValue>("app.displayedNewAppVersions")->dump(), R"(["1.5.0"])");
    EXPECT_TRUE(DisplayedNewAppVersionsStore::isDisplayed("1.5.0"));
    EXPECT_FALSE(DisplayedNewAppVersionsStore::isDisplayed("1.5.0 "));  // not normalised as a version
}

TEST(DisplayedRemoteDataStoresTest, AValueOfAnotherShapeReadsAsEmptyUntilTheNextWrite) {
    // One element of the wrong type discards the whole array, so "1.5.0" is not salvaged from the
    // first case.
    const char* const versions[] = {R"(["1.5.0", 2])", R"("1.5.0")", R"({"1.5.0": true})"};
    for (const char* stored : versions) {
        SCOPED_TRACE(stored);
        defaults().set("app.displayedNewAppVersions", platform::JsonValue::parse(stored));
        EXPECT_TRUE(DisplayedNewAppVersionsStore::displayedIdentifiers().empty());
    }
    const char* const ids[] = {R"([1, "2"])", R"([1.5])", "7"};
    for (const char* stored : ids) {
        SCOPED_TRACE(stored);
        defaults().set("app.displayedRemoteMessageIDs", platform::JsonValue::parse(stored));
        EXPECT_TRUE(DisplayedRemoteMessagesStore::displayedIdentifiers().empty());
    }
    // The key still holds the bare 7 from the last case; the write replaces it, giving {3}.
    DisplayedRemoteMessagesStore::setDisplayed(true, 3);
    EXPECT_EQ(DisplayedRemoteMessagesStore::displayedIdentifiers(), std::set<std::int64_t>{3});
}

}  // namespace
}  // namespace penloom
