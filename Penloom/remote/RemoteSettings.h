#pragma once

#include "OrvaneCore/utilities/KeyedDefaults.h"
#include "Penloom/remote/InternetDate.h"

namespace penloom {

struct RemoteConfig;

/// The names of the settings that the maker's remote configuration can change.
enum class RemoteSettingsKey {
    lastRemoteConfigUpdateDate,
    shouldDisplayRemoteMessages,
    updateRemoteConfigCheckIntervalHours,
    urlStringAppPackage,
    urlStringAppUninstallPackage,
    urlStringUpdateFeed,
    urlStringRemoteConfig,
    urlStringFeedbackAPI
};

constexpr auto caseNames(RemoteSettingsKey) {
    return platform::nameTable("lastRemoteConfigUpdateDate", "shouldDisplayRemoteMessages",
                               "updateRemoteConfigCheckIntervalHours", "urlStringAppPackage",
                               "urlStringAppUninstallPackage", "urlStringUpdateFeed", "urlStringRemoteConfig",
                               "urlStringFeedbackAPI");
}

/// The key under which the setting is stored.
[[nodiscard]] inline std::string defaultsKey(RemoteSettingsKey key) {
    return std::string("remote.").append(platform::caseName(key));
}

/// The settings that the maker's remote configuration can change, read from the user defaults on every call.
class RemoteSettings {
public:
    using Key = RemoteSettingsKey;

    static constexpr double kDefaultIntervalHours = 24;
    static constexpr double kMinimumIntervalHours = 8;
    static constexpr double kMaximumIntervalHours = 720;  ///< 30 days: a hostile value cannot stop refreshes.

    RemoteSettings() = delete;

    /// The complete address to which feedback is posted.
    [[nodiscard]] static std::string urlStringFeedbackAPI(platform::UserDefaults& store = standard());
    [[nodiscard]] static std::string urlStringRemoteConfig(platform::UserDefaults& store = standard());
    [[nodiscard]] static std::string urlStringAppPackage(platform::UserDefaults& store = standard());
    [[nodiscard]] static std::string urlStringAppUninstallPackage(platform::UserDefaults& store = standard());
    [[nodiscard]] static std::string urlStringUpdateFeed(platform::UserDefaults& store = standard());

    /// The hours between downloads, held between 8 and 720; 24 when nothing usable is stored.
    [[nodiscard]] static double checkIntervalHours(platform::UserDefaults& store = standard());
    /// The date of the last successful download; none before the first.
    [[nodiscard]] static std::optional<InternetDate> lastUpdateDate(platform::UserDefaults& store = standard());
    static void setLastUpdateDate(InternetDate date, platform::UserDefaults& store = standard());
    /// False until the first selection of messages.
    [[nodiscard]] static bool shouldDisplayRemoteMessages(platform::UserDefaults& store = standard());
    static void setShouldDisplayRemoteMessages(bool value, platform::UserDefaults& store = standard());

    /// Whether the address is on the maker's own server, the only one that is sent credentials.
    [[nodiscard]] static bool isMakerAddress(const std::string& url);
    /// Whether the user's token may be sent to the address: the maker's server, or a loopback host.
    [[nodiscard]] static bool mayReceiveCredentials(const std::string& url);
    /// Whether a downloaded address may replace a setting: an absolute https address whose host is a host name that
    /// the message links accept too.
    [[nodiscard]] static bool isAcceptableAddress(const std::string& url);
    /// Whether feedback may be posted to the address: an acceptable one, or plain http to a loopback host.
    [[nodiscard]] static bool isUsableFeedbackAddress(const std::string& url);

    /// Rewrites the interval and the five addresses from a downloaded configuration. An address that is not
    /// acceptable keeps its current value, with a warning.
    static void apply(const RemoteConfig& config, platform::UserDefaults& store = standard());

private:
    [[nodiscard]] static platform::UserDefaults& standard() { return platform::UserDefaults::standard(); }
};

}  // namespace penloom
