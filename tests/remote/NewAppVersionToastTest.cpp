/*
 * Checks when a toast announces a new app version and what it says. Each test decodes a small
 * remote configuration, passes it with the local app and system data to newAppVersionToast, and
 * inspects the optional result. The versions recorded in DisplayedNewAppVersionsStore are a
 * further input, since a version marked there is not announced again.
 */
#include "Penloom/remote/NewAppVersionToast.h"

#include "Penloom/foundation/Localization.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using orvane::SemanticVersion;
using Style = orvane::ToastViewModel::ToastStyle;

class NewAppVersionToastTest : public testing::Test {
protected:
    // The starting point for each test is a direct build 1.4.0 on system 14.6.1; tests change
    // single fields before asking for a toast.
    RemoteLocalData local{.appEnvironment = AppEnvironment::direct,
                          .appVersion = SemanticVersion{1, 4, 0},
                          .systemVersion = SemanticVersion{14, 6, 1}};
    int taps = 0;

    // The arguments are spliced into the JSON unescaped, so they must not contain quotes or
    // backslashes.
    static RemoteConfig directRelease(const std::string& version, const std::string& minimumSystem = "14.0") {
        return RemoteConfig::decode(R"({"latestDirectRelease": {"versionString": ")" + version +
                                    R"(", "buildNumber": 9, "minimumSystemVersion": ")" + minimumSystem + R"("}})");
    }
    std::optional<orvane::ToastViewModel> toast(const RemoteConfig& config) {
        // The tap action captures the fixture, so a toast must not be tapped after the test has
        // ended.
        return newAppVersionToast(config, local, [this] { ++taps; });
    }
};

TEST_F(NewAppVersionToastTest, AnnouncesANewerReleaseOfTheRunningChannel) {
    const auto shown = toast(directRelease("1.5.0"));
    // Stops the test here when there is no toast, because the lines below dereference it.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->id, "1.5.0");
    EXPECT_EQ(shown->style, Style::update);
    EXPECT_EQ(shown->message, localizedFormat("RemoteConfig.AppUpdate.newVersionToast%@%@", "Penloom", "1.5.0"));
    EXPECT_EQ(shown->autoDismissInMilliseconds, 6000U);
    // Calls the action by hand; the count of 1 also shows that building the toast did not trigger
    // it.
    shown->onTapAction();
    EXPECT_EQ(taps, 1);
}

TEST_F(NewAppVersionToastTest, NamesTheMinimumSystemOnlyWhenTheRunningOneIsOlder) {
    struct Case {
        const char* minimum;
        std::optional<SemanticVersion> system;
        bool namesSystem;
    };
    // If the running system is unknown or the minimum can't be read as a version, the toast still
    // appears but leaves the system out.
    const Case cases[] = {
        {"15.0", SemanticVersion{14, 6, 1}, true},
        {"15.0", SemanticVersion{15, 0, 0}, false},
        {"15.0", std::nullopt, false},
        {"fifteen", SemanticVersion{14, 6, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum);
        local.systemVersion = c.system;
        const auto shown = toast(directRelease("1.5.0", c.minimum));
        ASSERT_TRUE(shown);
        // The minimum is quoted as the configuration writes it, "15.0" and not "15.0.0".
        EXPECT_EQ(shown->message,
                  c.namesSystem
                      ? localizedFormat("RemoteConfig.AppUpdate.newVersionToast%@%@%@", "Penloom", "1.5.0", c.minimum)
                      : localizedFormat("RemoteConfig.AppUpdate.newVersionToast%@%@", "Penloom", "1.5.0"));
        // The longer message stays for 8 seconds instead of 6.
        EXPECT_EQ(shown->autoDismissInMilliseconds, c.namesSystem ? 8000U : 6000U);
    }
}

TEST_F(NewAppVersionToastTest, NoToastWithoutANewerUnannouncedRelease) {
    // An equal version, an older one and an unreadable one are all not newer than 1.4.0.
    EXPECT_FALSE(toast(directRelease("1.4.0")));
    EXPECT_FALSE(toast(directRelease("1.3.9")));
    EXPECT_FALSE(toast(directRelease("next")));
    EXPECT_FALSE(toast(RemoteConfig{}));
    // With the running version unknown there is nothing to compare against, so even 1.5.0 is not
    // announced.
    local.appVersion.reset();
    EXPECT_FALSE(toast(directRelease("1.5.0")));
    local.appVersion = SemanticVersion{1, 4, 0};

    // The mark belongs to the version text alone, so 1.5.1 is still announced below.
    DisplayedNewAppVersionsStore::setDisplayed(true, "1.5.0");
    EXPECT_FALSE(toast(directRelease("1.5.0", "99")));  // other fields changed, same version text
    EXPECT_TRUE(toast(directRelease("1.5.1")));
}

TEST_F(NewAppVersionToastTest, TheEnvironmentChoosesTheRelease) {
    // Both releases are newer than 1.4.0 and run on the local system, so the environment alone
    // decides which one is shown.
    const auto config = RemoteConfig::decode(R"({
        "latestDirectRelease": {"versionString": "1.5.0", "buildNumber": 9, "minimumSystemVersion": "1"},
        "latestAppStoreRelease": {"versionString": "1.6.0", "buildNumber": 9, "minimumSystemVersion": "1"}})");
    const std::pair<AppEnvironment, std::optional<std::string>> cases[] = {
        {AppEnvironment::direct, "1.5.0"},
        {AppEnvironment::development, "1.5.0"},
        {AppEnvironment::appStore, "1.6.0"},
        {AppEnvironment::undefined, std::nullopt},
    };
    for (const auto& [environment, id] : cases) {
        local.appEnvironment = environment;
        const auto shown = toast(config);
        // Turns a missing toast into an empty optional, so "no toast" can be compared like an id.
        EXPECT_EQ(shown ? std::optional(shown->id) : std::nullopt, id) << platform::caseName(environment);
    }
}

}  // namespace
}  // namespace penloom
