/*
 * Checks how the feedback toggle is worked out from a remote configuration, its conditions and the
 * local app data. A manager takes its first state from the cache file when it is built, and later
 * states from the configurations passed to updateToggles.
 */
#include "Penloom/remote/FeatureToggleManager.h"

#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

class FeatureToggleTest : public testing::Test {
protected:
    platform::TemporaryDirectory folder;
    // Built from the folder's path, so it has to be declared after the folder.
    RemoteConfigCache cache{folder.path() / std::string(RemoteConfigCache::kFileName)};
    RemoteLocalData local{.appVersion = orvane::SemanticVersion{1, 4, 0},
                          .date = *parseInternetDate("2025-03-01T12:00:00Z")};
};

TEST_F(FeatureToggleTest, MissingOrCorruptCacheLeavesFeedbackOn) {
    EXPECT_TRUE(FeatureToggleManager(cache, local).isEnabled(FeatureToggleManager::kFeedback));
    // The JSON breaks off inside "false"; the toggle keeps its default of true.
    platform::writeFileAtomically(cache.file(), R"({"featureToggles": {"feedback": {"value": fal)");
    EXPECT_TRUE(FeatureToggleManager(cache, local).isEnabled(FeatureToggleManager::kFeedback));
}

TEST_F(FeatureToggleTest, ReadsTheCachedToggleAndFollowsEveryUpdate) {
    // Must come before the manager is built, since no update follows before the first check.
    ASSERT_TRUE(cache.store(RemoteConfig::decode(R"({"featureToggles": {"feedback": {"value": false}}})")));
    FeatureToggleManager manager(cache, local);
    EXPECT_FALSE(manager.isEnabled(FeatureToggleManager::kFeedback));

    struct Case {
        const char* config;
        bool feedback;
    };
    // The app is 1.4.0: a limit of 1.3.0 no longer applies, so the default true returns, while a
    // start at 1.4.0 includes that version.
    const Case cases[] = {
        {R"({"featureToggles": {}})", true},
        {R"({"featureToggles": {"feedback": {"value": false, "conditions": {"untilAppVersion": "1.3.0"}}}})", true},
        {R"({"featureToggles": {"feedback": {"value": false, "conditions": {"fromAppVersion": "1.4.0"}}}})", false},
        {R"({"featureToggles": {"feedback": {"value": true, "conditions": {"isEnabled": false}}}})", true},
        {R"({})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        manager.updateToggles(RemoteConfig::decode(c.config), local);
        EXPECT_EQ(manager.isEnabled(FeatureToggleManager::kFeedback), c.feedback);
        // The count stays at one even when the configuration names no toggle.
        EXPECT_EQ(manager.toggleValues().size(), 1U);
    }
}

}  // namespace
}  // namespace penloom
