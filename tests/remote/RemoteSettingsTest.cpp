/*
 * Applies small configurations to a settings store in a temporary folder and checks what is stored
 * and what the getters then return. Intervals are clamped, addresses are taken over only if they
 * pass a check, and values of a wrong type read like missing ones. `RemoteSettings::apply` works
 * on the same store throughout a test, so an earlier call sets the state that a later one keeps or
 * replaces. The last tests read the store without applying a configuration.
 */
#include "Penloom/remote/RemoteSettings.h"

#include "Penloom/remote/RemoteConfig.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

class RemoteSettingsTest : public testing::Test {
protected:
    platform::TemporaryDirectory folder;
    platform::UserDefaults store{folder.path() / "settings.json"};

    void apply(const std::string& json) { RemoteSettings::apply(RemoteConfig::decode(json), store); }
    // Reads the raw key, so that a test can tell what `apply` wrote from what `checkIntervalHours`
    // makes of it on reading.
    [[nodiscard]] std::optional<std::int64_t> storedInterval() const {
        return store.get<std::int64_t>("remote.updateRemoteConfigCheckIntervalHours");
    }
};

TEST_F(RemoteSettingsTest, IntervalIsHeldBetween8And720Hours) {
    // A value out of range moves to the nearer bound: 2, 0 and -5 are stored as 8, and 100000 as
    // 720. The hours are texts because they are pasted into the JSON.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"2", 8}, {"8", 8}, {"12", 12}, {"0", 8}, {"-5", 8}, {"720", 720}, {"100000", 720}, {"9000000000000000", 720},
    };
    for (const auto& [hours, stored] : cases) {
        SCOPED_TRACE(hours);
        apply(std::string(R"({"updateCheckInterval": {"remoteConfig": )") + hours + "}}");
        EXPECT_EQ(storedInterval(), stored);
        EXPECT_EQ(RemoteSettings::checkIntervalHours(store), static_cast<double>(stored));
    }
}

TEST_F(RemoteSettingsTest, MissingIntervalKeepsTheStoredOneOr24) {
    // With nothing stored and no interval given, `apply` writes the default of 24. Once 36 is
    // stored, an empty interval object leaves it alone.
    apply("{}");
    EXPECT_EQ(storedInterval(), 24);
    store.set("remote.updateRemoteConfigCheckIntervalHours", 36);
    apply(R"({"updateCheckInterval": {}})");
    EXPECT_EQ(storedInterval(), 36);
    // A double of this size fits no 64-bit integer, and converting it before clamping would be
    // undefined behaviour.
    store.set("remote.updateRemoteConfigCheckIntervalHours", 1e300);  // stored by hand: read clamped
    EXPECT_EQ(RemoteSettings::checkIntervalHours(store), 720);
}

TEST_F(RemoteSettingsTest, ApplyStoresEveryAddressAndAcceptsOnlyHttpsRewrites) {
    // Even an empty configuration writes the address in effect to the store, so the raw key and
    // the getter must agree.
    apply("{}");
    EXPECT_EQ(store.get<std::string>("remote.urlStringUpdateFeed"), RemoteSettings::urlStringUpdateFeed(store));
    EXPECT_THAT(RemoteSettings::urlStringRemoteConfig(store),
                testing::MatchesRegex("https://[^/]+/apps/penloom/remoteconfig.json"));

    const std::string before = RemoteSettings::urlStringAppPackage(store);
    test::LogCapture log;
    // Four addresses fail in different ways: by an http or ftp scheme, as an empty text and as a
    // text that is no URL. The https address among them is still taken, so a refusal does not stop
    // the rest.
    apply(R"({"urls": {"appPackage": "http://evil.example/Penloom.dmg", "appUninstallPackage": "",
                       "updateFeed": "ftp://evil.example/feed.xml", "remoteConfig": "not a url",
                       "feedbackAPI": "https://feedback.example/api"}})");
    EXPECT_EQ(RemoteSettings::urlStringAppPackage(store), before);
    EXPECT_THAT(RemoteSettings::urlStringAppUninstallPackage(store), testing::StartsWith("https://"));
    EXPECT_THAT(RemoteSettings::urlStringUpdateFeed(store), testing::StartsWith("https://"));
    EXPECT_THAT(RemoteSettings::urlStringRemoteConfig(store), testing::StartsWith("https://"));
    EXPECT_EQ(RemoteSettings::urlStringFeedbackAPI(store), "https://feedback.example/api");
    EXPECT_THAT(log.text(), testing::HasSubstr("Ignored remote address for urlStringAppPackage"));
    EXPECT_THAT(log.text(), testing::HasSubstr("Ignored remote address for urlStringUpdateFeed"));
}

// A host that no resolver takes would fail every later download, so that no configuration could mend it: the
// address before it stays. Labels may have 63 characters and names 253.
TEST_F(RemoteSettingsTest, AnAddressWhoseHostNoResolverTakesKeepsTheOldOne) {
    // Joins labels of one repeated letter each with dots: labels(3, 2) gives "aa.bb.cc". The
    // remainder keeps the letters between a and z.
    const auto labels = [](std::size_t count, std::size_t length) {
        std::string name;
        for (std::size_t k = 0; k < count; ++k)
            name.append(k == 0 ? "" : ".").append(length, static_cast<char>('a' + k % 26));
        return name;
    };
    // Cases lie on both sides of each limit: 64 against 63 characters for a label, and for the
    // name three labels of 63, three dots and 62 or 61 more, which make 254 or 253. The last two
    // fail by an empty label and by a leading hyphen.
    const struct {
        std::string host;
        bool isTaken;
    } cases[] = {
        {std::string(100'000, 'a') + ".example", false},
        {labels(1, 64) + ".example", false},
        {labels(1, 63) + ".example", true},
        {labels(3, 63) + "." + std::string(62, 'z'), false},  // 254 characters
        {labels(3, 63) + "." + std::string(61, 'z'), true},   // 253
        {"a..example", false},
        {"-a.example", false},
    };
    for (const auto& [host, isTaken] : cases) {
        SCOPED_TRACE(testing::Message() << host.size() << " characters: " << host.substr(0, 80));
        // Puts both addresses back in each round. Otherwise a host accepted in one case would be
        // the old address of the next. The log is captured only afterwards, so it covers just the
        // second `apply`.
        apply(R"({"urls": {"remoteConfig": "https://config.example/remote.json",
                           "feedbackAPI": "https://feedback.example/api"}})");
        const std::string address = "https://" + host + "/apps/penloom/remoteconfig.json";
        test::LogCapture log;
        apply(R"({"urls": {"remoteConfig": ")" + address + R"(", "feedbackAPI": "https://)" + host + R"(/api"}})");
        // Compared, not printed: a failure would print the whole host.
        EXPECT_TRUE(RemoteSettings::urlStringRemoteConfig(store) ==
                    (isTaken ? address : "https://config.example/remote.json"));
        EXPECT_TRUE(RemoteSettings::urlStringFeedbackAPI(store) ==
                    (isTaken ? "https://" + host + "/api" : "https://feedback.example/api"));
        EXPECT_EQ(log.text().find("Ignored remote address for urlStringRemoteConfig") != std::string::npos, !isTaken);
    }
}

TEST_F(RemoteSettingsTest, OnlyTheMakerOrALoopbackHostReceivesCredentials) {
    EXPECT_TRUE(RemoteSettings::mayReceiveCredentials(RemoteSettings::urlStringFeedbackAPI(store)));
    EXPECT_TRUE(RemoteSettings::mayReceiveCredentials("http://127.0.0.1:8080/api/feedback"));
    EXPECT_FALSE(RemoteSettings::mayReceiveCredentials("https://feedback.example/api"));
    // This host merely begins with the name used on the next line, so comparing by prefix would
    // not do. That next address is refused for its plain http, which only the loopback host above
    // may use.
    EXPECT_FALSE(RemoteSettings::mayReceiveCredentials("https://orvane.invalid.example/api"));
    EXPECT_FALSE(RemoteSettings::mayReceiveCredentials("http://orvane.invalid/api"));
}

TEST_F(RemoteSettingsTest, WrongTypesReadAsAbsent) {
    // A number in place of text, and text in place of a date or a flag, count as absent. The
    // address falls back to the built-in one, the date is empty and "yes" does not switch the flag
    // on.
    store.set("remote.urlStringFeedbackAPI", 5);
    store.set("remote.lastRemoteConfigUpdateDate", "yesterday");
    store.set("remote.shouldDisplayRemoteMessages", "yes");
    EXPECT_THAT(RemoteSettings::urlStringFeedbackAPI(store), testing::EndsWith("/api/feedback"));
    EXPECT_FALSE(RemoteSettings::lastUpdateDate(store));
    EXPECT_FALSE(RemoteSettings::shouldDisplayRemoteMessages(store));
}

}  // namespace
}  // namespace penloom
