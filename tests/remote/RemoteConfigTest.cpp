/*
 * Decodes RemoteConfig documents, evaluates their toggles and releases against local facts, and
 * encodes them again. The rules differ in strictness: a member of the wrong form fails the whole
 * document, an unknown or null member counts as absent, and an unusable link is dropped while the
 * rest survives. Toggles and releases are looked up with RemoteLocalData, so the expected results
 * depend on the facts in localData().
 */
#include "Penloom/remote/RemoteConfig.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

// The system version is left unset, while the conditions used below look at the app version and
// the date.
RemoteLocalData localData() {
    return {.appEnvironment = AppEnvironment::direct,
            .appVersion = orvane::SemanticVersion{1, 4, 0},
            .date = *parseInternetDate("2025-03-01T12:00:00Z")};
}

TEST(RemoteConfigTest, EmptyAndNullMembersAreAbsent) {
    // The second document has nulls and a member with an unknown name. It must equal an empty
    // configuration and also encode as one, so neither leaves a trace.
    for (const char* json : {"{}", R"({"latestDirectRelease": null, "urls": null, "messages": null, "other": [1]})"}) {
        SCOPED_TRACE(json);
        const RemoteConfig config = RemoteConfig::decode(json);
        EXPECT_EQ(config, RemoteConfig{});
        // Without a configured value the local default decides: on for "feedback", off for
        // "other".
        EXPECT_TRUE(config.featureToggleValue("feedback", localData()));
        EXPECT_FALSE(config.featureToggleValue("other", localData()));
        EXPECT_FALSE(config.latestRelease(localData()));
        EXPECT_EQ(config.encode(), "{}");
    }
}

TEST(RemoteConfigTest, AnyBadMemberFailsTheWholeDocument) {
    // In turn: an array at the top, an array for the toggles, an object for the messages, a
    // release without a build number, one with its build number as text, a toggle without a value,
    // an interval as text, an address as a number, and a date with a fraction of a second deep
    // inside a condition. Depth makes no difference: the last one fails the document just like the
    // first.
    for (const char* json : {
             "[]",
             R"({"featureToggles": []})",
             R"({"messages": {}})",
             R"({"latestDirectRelease": {"versionString": "1.0.0", "minimumSystemVersion": "14"}})",
             R"({"latestDirectRelease": {"versionString": "1", "buildNumber": "3", "minimumSystemVersion": "14"}})",
             R"({"featureToggles": {"feedback": {"conditions": {}}}})",
             R"({"updateCheckInterval": {"remoteConfig": "12"}})",
             R"({"urls": {"feedbackAPI": 3}})",
             R"({"featureToggles": {"a": {"value": true, "conditions": {"untilDate": "2025-03-01T12:00:00.000Z"}}}})",
         }) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)RemoteConfig::decode(json), platform::JsonError);
    }
}

// A link that the program does not open costs that link alone, never the other messages, toggles and addresses.
// Spaces and control characters around a link are not trimmed into another link: it is dropped, as is a text with
// nothing that reads as a scheme.
TEST(RemoteConfigTest, ALinkThatIsNotOpenedIsDroppedAlone) {
    // The entry that starts with a null character needs its length given, one null plus 20
    // characters makes 21, because a plain C string would end at once and become empty.
    const std::string links[] = {"mailto:news@example.org",
                                 "javascript:alert(1)",
                                 "file:///etc/passwd",
                                 "smb://h/s",
                                 "https://example.com/?q=<script>",
                                 "\thttps://example.org/",
                                 "\nhttps://example.org/",
                                 "\r\nhttps://example.org/",
                                 " https://example.org/",
                                 std::string("\0https://example.org/", 21),
                                 "https://example.org/\n",
                                 "\u00a0https://example.org/",  // a no-break space
                                 "\ufeffhttps://example.org/",  // a byte-order mark
                                 "ht\ttps://example.org/",
                                 "example.com/x",
                                 "//example.org/",
                                 "no url",
                                 "\tno url",
                                 ""};
    for (const std::string& link : links) {
        SCOPED_TRACE(platform::JsonValue(link).dump());
        // The link is put in through JsonValue::dump(), which escapes control characters and
        // quotes. The document thus stays valid JSON and the decoder sees exactly the characters
        // listed above.
        const RemoteConfig config = RemoteConfig::decode(
            R"({"featureToggles": {"feedback": {"value": true}}, "urls": {"feedbackAPI": "https://example.org/api"},
                "messages": [{"id": 1, "content": {"title": {"en": "T"}, "body": {"en": "B"},
                                                   "urlButtonTitle": {"en": "Read"}, "urlButtonURL": )" +
            platform::JsonValue(link).dump() + R"(}, "display": {"type": "alert"}},
                             {"id": 2, "content": {"title": {"en": "U"}, "body": {"en": "C"},
                                                   "urlButtonURL": "https://example.org/"}, "display": {"type": "alert"}}]})");
        // Asserted rather than expected because the lines below dereference these optionals, and
        // index into the messages after the size check.
        ASSERT_TRUE(config.messages && config.urls && config.featureToggles);
        ASSERT_EQ(config.messages->size(), 2U);
        EXPECT_EQ((*config.messages)[0].content.urlButtonURL, std::nullopt);
        EXPECT_EQ((*config.messages)[0].content.title.at("en"), "T");
        // The good link of the second message shows that dropping one does not affect its
        // neighbour.
        EXPECT_EQ((*config.messages)[1].content.urlButtonURL, "https://example.org/");
        EXPECT_EQ(config.urls->feedbackAPI, "https://example.org/api");
        EXPECT_TRUE(config.featureToggles->contains("feedback"));
    }
}

// Configurations as the service sent them: the second message's link reads as no scheme.
TEST(RemoteConfigTest, ALinkWithNothingThatReadsAsASchemeCostsThatLinkAlone) {
    for (const char* name : {"config-link-after-no-break-space.json", "config-link-after-byte-order-mark.json",
                             "config-link-without-scheme.json"}) {
        SCOPED_TRACE(name);
        const RemoteConfig config =
            RemoteConfig::decode(test::contentsOf(test::fixturePath(std::filesystem::path("remote") / name)));
        ASSERT_TRUE(config.messages && config.featureToggles);
        ASSERT_EQ(config.messages->size(), 2U);
        // The first message's link is intact in all three documents, so it has to survive next to
        // the one that is dropped.
        EXPECT_EQ((*config.messages)[0].content.urlButtonURL, "https://ok.example/");
        EXPECT_EQ((*config.messages)[1].content.urlButtonURL, std::nullopt);
        EXPECT_EQ((*config.messages)[1].content.title.at("en"), "T");
        EXPECT_TRUE(config.featureToggles->contains("rel7probe"));
    }
}

TEST(RemoteConfigTest, ToggleValueFallsBackToTheLocalDefault) {
    struct Case {
        const char* toggles;
        bool feedback;
        bool other;
    };
    // A toggle's value counts only while its conditions hold. In the third case they ended in
    // 2020, before the local date of 2025, so feedback returns to its default of on although its
    // value says off. In the last case the lower bound equals the local version 1.4.0, which is
    // enough, and feedback is not mentioned and stays on.
    const Case cases[] = {
        {R"({})", true, false},
        {R"({"feedback": {"value": false}, "other": {"value": true}})", false, true},
        {R"({"feedback": {"value": false, "conditions": {"untilDate": "2020-01-01T00:00:00Z"}},
             "other": {"value": false, "conditions": {"untilDate": "2020-01-01T00:00:00Z"}}})",
         true, false},
        {R"({"other": {"value": true, "conditions": {"fromAppVersion": "1.4.0"}}})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggles);
        const auto config = RemoteConfig::decode(std::string(R"({"featureToggles": )") + c.toggles + "}");
        EXPECT_EQ(config.featureToggleValue("feedback", localData()), c.feedback);
        EXPECT_EQ(config.featureToggleValue("other", localData()), c.other);
    }
}

TEST(RemoteConfigTest, LatestReleaseFollowsTheEnvironment) {
    const auto config = RemoteConfig::decode(R"({
        "latestAppStoreRelease": {"versionString": "2.0.0", "buildNumber": 20, "minimumSystemVersion": "14"},
        "latestDirectRelease": {"versionString": "1.5.0", "buildNumber": 15, "minimumSystemVersion": "13"}})");
    RemoteLocalData facts = localData();
    // A development build is offered the direct release. An undefined environment gets none,
    // although the document holds two.
    const std::pair<AppEnvironment, std::optional<std::string>> cases[] = {
        {AppEnvironment::direct, "1.5.0"},
        {AppEnvironment::development, "1.5.0"},
        {AppEnvironment::appStore, "2.0.0"},
        {AppEnvironment::undefined, std::nullopt},
    };
    for (const auto& [environment, version] : cases) {
        facts.appEnvironment = environment;
        const auto release = config.latestRelease(facts);
        // Reduces the release to its version text, so that "no release" can be compared as an
        // empty optional.
        EXPECT_EQ(release ? std::optional(release->versionString) : std::nullopt, version);
    }
}

TEST(RemoteConfigTest, EncodingRoundTripsWithoutNulls) {
    // Written without spaces and with sorted keys, the form that encode() produces, so the text
    // can be compared character by character.
    const char* json =
        R"({"featureToggles":{"feedback":{"conditions":{"isEnabled":true},"value":false}},)"
        R"("latestDirectRelease":{"buildNumber":15,"minimumSystemVersion":"13","versionString":"1.5.0"},)"
        R"("messages":[{"content":{"body":{"en":"B"},"title":{"en":"T"}},"display":{"type":"alert"},"id":4}],)"
        R"("updateCheckInterval":{},"urls":{"feedbackAPI":"https://x.example/f"}})";
    const RemoteConfig config = RemoteConfig::decode(json);
    EXPECT_EQ(config.encode(), json);
    EXPECT_EQ(RemoteConfig::decode(config.encode()), config);
    // The empty object is kept as present, in the text and in memory, and only the value inside it
    // is absent. Reading through the pointer relies on that.
    EXPECT_FALSE(config.updateCheckInterval->remoteConfig);
}

}  // namespace
}  // namespace penloom
