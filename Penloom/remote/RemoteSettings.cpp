/*
 * Reads and writes the remote settings in the user defaults and decides which addresses may be put
 * there. The getters fall back to built-in values, so they work before any configuration has
 * arrived. `apply` merges a downloaded configuration into the store: it limits the interval, and
 * takes over an offered address only if `isAcceptableAddress` agrees. The retrieval reads its
 * address and interval back through these getters, so a configuration steers the next download.
 */
#include "Penloom/remote/RemoteSettings.h"

#include "Penloom/foundation/AppLoggingService.h"
#include "Penloom/remote/OpenableLink.h"
#include "Penloom/remote/RemoteConfig.h"
#include "platform/net/URLComponents.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

/// A reserved name that never resolves: nothing leaves the machine until a real server is set.
constexpr std::string_view kMakerServer = "https://orvane.invalid";
// Must stay the host part of `kMakerServer`; otherwise `isMakerAddress` would refuse the built-in
// addresses.
constexpr std::string_view kMakerHost = "orvane.invalid";

std::string builtIn(std::string_view path) {
    return std::string(kMakerServer).append(path);
}

// A stored value wins; the built-in address is only the fallback and is not written here.
std::string address(platform::UserDefaults& store, RemoteSettingsKey key, std::string_view path) {
    return orvane::KeyedDefaults(store).value(key, builtIn(path));
}

/// An http or https address on this machine.
bool isLoopbackAddress(const std::string& url) {
    const auto components = platform::URLComponents::parse(url);
    // Hosts are compared as whole texts, so a longer name that merely begins with "localhost" does
    // not match. The IPv6 address is accepted with and without brackets.
    return components && components->isHttp() &&
           (components->host == "127.0.0.1" || components->host == "localhost" || components->host == "[::1]" ||
            components->host == "::1");
}

}  // namespace

std::string RemoteSettings::urlStringFeedbackAPI(platform::UserDefaults& store) {
    return address(store, Key::urlStringFeedbackAPI, "/api/feedback");
}

std::string RemoteSettings::urlStringRemoteConfig(platform::UserDefaults& store) {
    return address(store, Key::urlStringRemoteConfig, "/apps/penloom/remoteconfig.json");
}

std::string RemoteSettings::urlStringAppPackage(platform::UserDefaults& store) {
    return address(store, Key::urlStringAppPackage, "/apps/penloom/Penloom.dmg");
}

std::string RemoteSettings::urlStringAppUninstallPackage(platform::UserDefaults& store) {
    return address(store, Key::urlStringAppUninstallPackage, "/apps/penloom/UninstallPenloom.dmg");
}

std::string RemoteSettings::urlStringUpdateFeed(platform::UserDefaults& store) {
    return address(store, Key::urlStringUpdateFeed, "/apps/penloom/updates/update.xml");
}

double RemoteSettings::checkIntervalHours(platform::UserDefaults& store) {
    // Read as a real number: a stored 9e15 must neither overflow an integer product nor postpone refreshes for years.
    const auto hours = orvane::KeyedDefaults(store).optionalValue<double>(Key::updateRemoteConfigCheckIntervalHours);
    // Tested before the clamp, which would pass a NaN through: both of its comparisons are false.
    // `isUpdateDue` would then never find the interval elapsed. An infinite value also gives the
    // default, not the maximum.
    if (!hours || !std::isfinite(*hours))
        return kDefaultIntervalHours;
    return std::clamp(*hours, kMinimumIntervalHours, kMaximumIntervalHours);
}

std::optional<InternetDate> RemoteSettings::lastUpdateDate(platform::UserDefaults& store) {
    const auto text = orvane::KeyedDefaults(store).optionalValue<std::string>(Key::lastRemoteConfigUpdateDate);
    // A missing date and one that cannot be parsed look the same to the caller: `isUpdateDue` then
    // reports a download as due.
    return text ? parseInternetDate(*text) : std::nullopt;
}

void RemoteSettings::setLastUpdateDate(InternetDate date, platform::UserDefaults& store) {
    orvane::KeyedDefaults(store).set(Key::lastRemoteConfigUpdateDate, internetDateText(date));
}

bool RemoteSettings::shouldDisplayRemoteMessages(platform::UserDefaults& store) {
    return orvane::KeyedDefaults(store).value(Key::shouldDisplayRemoteMessages, false);
}

void RemoteSettings::setShouldDisplayRemoteMessages(bool value, platform::UserDefaults& store) {
    orvane::KeyedDefaults(store).set(Key::shouldDisplayRemoteMessages, value);
}

bool RemoteSettings::isMakerAddress(const std::string& url) {
    const auto components = platform::URLComponents::parse(url);
    // Needs https and exactly this host; a subdomain or plain http does not pass.
    return components && components->scheme == "https" && components->host == kMakerHost;
}

bool RemoteSettings::mayReceiveCredentials(const std::string& url) {
    // Stricter than `isAcceptableAddress`: an https address on another host can be stored by
    // `apply` and still get no credentials.
    return isMakerAddress(url) || isLoopbackAddress(url);
}

bool RemoteSettings::isAcceptableAddress(const std::string& url) {
    const auto components = platform::URLComponents::parse(url);
    // A host that no resolver takes (a label over 63 characters, a name over 253) would fail every request to it.
    return components && components->scheme == "https" && isPlainHostName(components->host);
}

bool RemoteSettings::isUsableFeedbackAddress(const std::string& url) {
    // Additionally allows a server on this machine, even over plain http. `apply` does not use
    // this wider rule, so a configuration cannot set such an http address.
    return isAcceptableAddress(url) || isLoopbackAddress(url);
}

void RemoteSettings::apply(const RemoteConfig& config, platform::UserDefaults& store) {
    const orvane::KeyedDefaults defaults(store);
    const auto requested = config.updateCheckInterval ? config.updateCheckInterval->remoteConfig : std::nullopt;
    // Without a requested interval the current one is kept. Both branches stay within the limits,
    // so the conversion to an integer below has a bounded value.
    const double hours = requested
                             ? std::clamp(static_cast<double>(*requested), kMinimumIntervalHours, kMaximumIntervalHours)
                             : checkIntervalHours(store);
    // Stored in whole hours: the fraction of a kept interval is cut off, so 24.5 would become 24.
    defaults.set(Key::updateRemoteConfigCheckIntervalHours, static_cast<std::int64_t>(hours));

    // Handles one address: `member` selects the field of the configuration, `key` the setting it
    // goes to, and `current` is the value that holds if nothing acceptable is offered.
    const auto rewrite = [&](Key key, std::string current, const std::optional<std::string> RemoteURLs::*member) {
        std::string next = std::move(current);
        if (config.urls) {
            // An offer equal to the current address skips the check and thus the warning, which
            // would otherwise repeat at every download.
            if (const auto& offered = (*config.urls).*member; offered && *offered != next) {
                if (isAcceptableAddress(*offered))
                    next = *offered;
                else
                    AppLoggingService::shared().warning(std::string("Ignored remote address for ")
                                                            .append(platform::caseName(key))
                                                            .append(": not an https address with a host name."),
                                                        orvane::LoggingCategory::configuration());
            }
        }
        // Written even when unchanged. After one `apply` the store therefore holds an explicit
        // value for each address, and the built-in fallback no longer comes into play.
        defaults.set(key, next);
    };
    rewrite(Key::urlStringAppPackage, urlStringAppPackage(store), &RemoteURLs::appPackage);
    rewrite(Key::urlStringAppUninstallPackage, urlStringAppUninstallPackage(store), &RemoteURLs::appUninstallPackage);
    rewrite(Key::urlStringUpdateFeed, urlStringUpdateFeed(store), &RemoteURLs::updateFeed);
    // Takes effect from the next fetch, which reads its address from the store; the download that
    // brought this configuration is already complete.
    rewrite(Key::urlStringRemoteConfig, urlStringRemoteConfig(store), &RemoteURLs::remoteConfig);
    rewrite(Key::urlStringFeedbackAPI, urlStringFeedbackAPI(store), &RemoteURLs::feedbackAPI);
}

}  // namespace penloom
