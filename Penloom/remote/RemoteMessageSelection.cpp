/*
 * Chooses what to offer the user from a configuration: a newer release, or the messages that apply
 * to this copy. Both functions work on the `local` facts passed in and do not read them afresh.
 * `messagesToDisplay` filters first and sorts last, so the caller can take the front element as
 * the best message.
 */
#include "Penloom/remote/RemoteMessageSelection.h"

#include "Penloom/remote/RemoteSettings.h"

#include <algorithm>

namespace penloom {

using orvane::SemanticVersion;

std::optional<ReleaseInfo> newerRelease(const RemoteConfig& config, const RemoteLocalData& local,
                                        const std::optional<ReleaseInfo>& release) {
    const auto own = config.latestRelease(local);
    auto target = release ? SemanticVersion::parse(release->versionString) : std::nullopt;
    if (!target && own)
        target = SemanticVersion::parse(own->versionString);
    // An unknown version on either side announces nothing, and neither does an equal one: 2.1.0
    // against 2.1.0 gives none.
    if (!local.appVersion || !target || !(*local.appVersion < *target))
        return std::nullopt;
    return release ? release : own;
}

std::vector<RemoteMessage> messagesToDisplay(const RemoteConfig& config, const RemoteLocalData& local,
                                             const DisplayedRemoteData& displayed, platform::UserDefaults& store) {
    // Set before any return, so every path records it. `local` was taken earlier and keeps its old
    // value: a first call with the flag still false returns nothing, and a later snapshot lets
    // messages through.
    RemoteSettings::setShouldDisplayRemoteMessages(true, store);
    if (!config.messages)
        return {};
    // A build newer than the newest published app-store release shows no messages.
    if (local.appEnvironment == AppEnvironment::appStore && config.latestAppStoreRelease && local.appVersion) {
        const auto published = SemanticVersion::parse(config.latestAppStoreRelease->versionString);
        if (published && *local.appVersion > *published)
            return {};
    }
    std::vector<RemoteMessage> kept;
    if (!local.shouldDisplayRemoteMessages)
        return kept;
    for (const RemoteMessage& message : *config.messages) {
        const auto& display = message.display;
        if (display.conditions && !display.conditions->areSatisfied(local))
            continue;
        // The record of shown messages counts only for dismissable ones; a message with an
        // explicit false returns as long as its conditions hold.
        if (display.isDismissable.value_or(true) && displayed.messages.isDisplayed(message.id))
            continue;
        kept.push_back(message);
    }
    // Priority codes run 1 (high) to 3 (low); absent counts as medium.
    const auto code = [](const RemoteMessage& message) {
        return static_cast<int>(message.display.priority.value_or(RemoteMessagePriority::medium));
    };
    std::stable_sort(kept.begin(), kept.end(), [&](const RemoteMessage& a, const RemoteMessage& b) {
        // High with id 9, absent with id 4 and medium with id 2 come out as 9, 2, 4.
        return code(a) != code(b) ? code(a) < code(b) : a.id < b.id;
    });
    return kept;
}

}  // namespace penloom
