/*
 * Decodes hand-written JSON into remote messages and configurations and checks the rules that
 * decide which of them reach the user. The first two tests work on single records, where a field
 * is either read leniently or makes the decoding throw. The others share a fixture whose local
 * data and settings store go into the selection together with a freshly decoded configuration, and
 * they compare identifiers or counts. The store carries state from one selection to the next, so
 * the order of calls within a test matters. The last test covers the choice of a newer release,
 * which needs the local data but no messages.
 */
#include "Penloom/remote/RemoteMessageSelection.h"
#include "Penloom/remote/RemoteSettings.h"

#include "platform/system/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <set>

namespace penloom {
namespace {

// Fixes the title and the body, so that a test varies only the identifier and the display object.
// `display` is pasted in as it is and must itself be valid JSON, unless the test wants the
// decoding to fail.
std::string messageJson(int id, std::string_view display) {
    return R"({"id": )" + std::to_string(id) +
           R"(, "content": {"title": {"en": "T"}, "body": {"en": "B"}}, "display": )" + std::string(display) + "}";
}

TEST(RemoteMessageTest, ReadsTypeAndPriorityLeniently) {
    struct Case {
        const char* display;
        RemoteMessageType type;
        std::optional<RemoteMessagePriority> priority;
    };
    // An unknown type falls back to alert, and names are case-sensitive: "UpdateApp" does not
    // count as updateApp. An absent or null priority stays empty, while a present one that is no
    // integer from 1 to 3 becomes medium.
    const Case cases[] = {
        {R"({"type": "updateApp", "priority": 1})", RemoteMessageType::updateApp, RemoteMessagePriority::high},
        {R"({"type": "UpdateApp", "priority": 3})", RemoteMessageType::alert, RemoteMessagePriority::low},
        {R"({"type": null, "priority": null})", RemoteMessageType::alert, std::nullopt},
        {R"({"type": 4})", RemoteMessageType::alert, std::nullopt},
        {R"({"type": "alert", "priority": 0})", RemoteMessageType::alert, RemoteMessagePriority::medium},
        {R"({"type": "alert", "priority": 4})", RemoteMessageType::alert, RemoteMessagePriority::medium},
        {R"({"type": "alert", "priority": -1})", RemoteMessageType::alert, RemoteMessagePriority::medium},
        {R"({"type": "alert", "priority": "high"})", RemoteMessageType::alert, RemoteMessagePriority::medium},
        {R"({"type": "alert", "priority": 1.5})", RemoteMessageType::alert, RemoteMessagePriority::medium},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        const auto message = platform::decodeJson<RemoteMessage>(messageJson(7, c.display));
        EXPECT_EQ(message.display.type, c.type);
        EXPECT_EQ(message.display.priority, c.priority);
        // The round trip starts from the decoded message, so replaced values must survive it too:
        // a priority of 4 has become medium by now and must come back as medium.
        EXPECT_EQ(platform::decodeJson<RemoteMessage>(message.toJson().dump()), message);
    }
}

TEST(RemoteMessageTest, RejectsIncompleteRecords) {
    for (const std::string& json : {
             // The key `type` must be there, although its value may be null or unknown, as the
             // test above shows. Fields that may be left out, such as `isDismissable`, still throw
             // if they hold a wrong type.
             messageJson(1, R"({})"),
             messageJson(1, R"({"type": "alert", "isDismissable": "no"})"),
             messageJson(1, R"({"type": "alert", "conditions": {"isEnabled": 1}})"),
             std::string(R"({"id": 1.5, "content": {"title": {}, "body": {}}, "display": {"type": "alert"}})"),
             std::string(R"({"id": 1, "content": {"title": {"en": 3}, "body": {}}, "display": {"type": "alert"}})"),
             std::string(R"({"id": 1, "content": {"title": {}, "body": {}, "urlButtonURL": 3},
                             "display": {"type": "alert"}})"),
             std::string(R"({"id": 1, "content": {"title": {}, "body": {}, "urlButtonURL": ["https://example.org/"]},
                             "display": {"type": "alert"}})"),
         }) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)platform::decodeJson<RemoteMessage>(json), platform::JsonError);
    }
}

class RemoteMessageSelectionTest : public testing::Test {
protected:
    // Declared before the store, whose file lies in this folder: members are built in this order
    // and destroyed in reverse.
    platform::TemporaryDirectory folder;
    platform::UserDefaults store{folder.path() / "settings.json"};
    RemoteLocalData local{.appEnvironment = AppEnvironment::direct,
                          .appVersion = orvane::SemanticVersion{1, 4, 0},
                          .date = *parseInternetDate("2025-03-01T12:00:00Z"),
                          .shouldDisplayRemoteMessages = true};

    // Returns the identifiers in the order of selection. `messages` holds records joined by
    // commas.
    std::vector<std::int64_t> selectedIds(const std::string& messages) {
        const auto config = RemoteConfig::decode(R"({"messages": [)" + messages + "]}");
        std::vector<std::int64_t> ids;
        for (const auto& message : messagesToDisplay(config, local, {}, store))
            ids.push_back(message.id);
        return ids;
    }
};

TEST_F(RemoteMessageSelectionTest, OrdersByPriorityThenId) {
    // The lower number ranks first and a missing priority ranks as medium, so 1, none and 3 give
    // the identifiers 5, 2, 1. Below, an explicit 2 ties with a missing priority, and the lower
    // identifier 3 leads.
    EXPECT_EQ(selectedIds(messageJson(1, R"({"type": "alert", "priority": 3})") + "," +
                          messageJson(2, R"({"type": "alert"})") + "," +
                          messageJson(5, R"({"type": "alert", "priority": 1})")),
              (std::vector<std::int64_t>{5, 2, 1}));
    EXPECT_EQ(selectedIds(messageJson(9, R"({"type": "alert", "priority": 2})") + "," +
                          messageJson(3, R"({"type": "alert"})")),
              (std::vector<std::int64_t>{3, 9}));
}

TEST_F(RemoteMessageSelectionTest, FirstSelectionShowsNothingAndEnablesLaterOnes) {
    local.shouldDisplayRemoteMessages = RemoteSettings::shouldDisplayRemoteMessages(store);
    EXPECT_TRUE(selectedIds(messageJson(1, R"({"type": "alert"})")).empty());
    // The first selection switched the flag on in the store, but `local` still holds the value
    // read before it. Without this second read the next selection would be empty again.
    local.shouldDisplayRemoteMessages = RemoteSettings::shouldDisplayRemoteMessages(store);
    EXPECT_EQ(selectedIds(messageJson(1, R"({"type": "alert"})")), std::vector<std::int64_t>{1});
}

TEST_F(RemoteMessageSelectionTest, SkipsShownDismissableAndFailingMessages) {
    // Messages 4 and 6 both count as shown, yet only 6 is skipped for it, because a message is
    // dismissable unless it says otherwise. Message 8 was not shown before and drops out through
    // its condition.
    DisplayedRemoteMessagesStore::setDisplayed(true, 4);
    DisplayedRemoteMessagesStore::setDisplayed(true, 6);
    EXPECT_EQ(selectedIds(messageJson(4, R"({"type": "alert", "isDismissable": false})") + "," +
                          messageJson(6, R"({"type": "alert"})") + "," +
                          messageJson(8, R"({"type": "alert", "conditions": {"isEnabled": false}})")),
              std::vector<std::int64_t>{4});
}

TEST_F(RemoteMessageSelectionTest, AppStoreBuildNewerThanPublishedShowsNothing) {
    local.appEnvironment = AppEnvironment::appStore;
    local.appVersion = orvane::SemanticVersion{2, 1, 0};
    // The running 2.1.0 is newer than the published 2.0.5, so the message is held back. An equal
    // version is not newer and lets it pass.
    for (const auto& [published, count] : {std::pair{"2.0.5", 0U}, std::pair{"2.1.0", 1U}}) {
        const auto config = RemoteConfig::decode(std::string(R"({"latestAppStoreRelease": {"versionString": ")") +
                                                 published + R"(", "buildNumber": 1, "minimumSystemVersion": "1"},
                                                 "messages": [)" +
                                                 messageJson(1, R"({"type": "alert"})") + "]}");
        EXPECT_EQ(messagesToDisplay(config, local, {}, store).size(), count) << published;
    }
}

TEST_F(RemoteMessageSelectionTest, NewerReleaseOnlyWhenTheRunningVersionIsLower) {
    const auto config = [](const char* version) {
        return RemoteConfig::decode(std::string(R"({"latestDirectRelease": {"versionString": ")") + version +
                                    R"(", "buildNumber": 1, "minimumSystemVersion": "15.0"}})");
    };
    EXPECT_EQ(newerRelease(config("1.5.0"), local)->versionString, "1.5.0");
    EXPECT_FALSE(newerRelease(config("1.4.0"), local));
    EXPECT_FALSE(newerRelease(config("1.3.9"), local));
    // A version text that does not parse still decodes without an exception; it just never counts
    // as newer than the running 1.4.0.
    EXPECT_FALSE(newerRelease(config("next"), local));
    // With an undefined environment no release is chosen, not even the 1.5.0 that was offered
    // above.
    local.appEnvironment = AppEnvironment::undefined;
    EXPECT_FALSE(newerRelease(config("1.5.0"), local));
}

}  // namespace
}  // namespace penloom
