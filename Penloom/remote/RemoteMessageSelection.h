#pragma once

#include "Penloom/remote/DisplayedRemoteDataStores.h"
#include "Penloom/remote/RemoteConfig.h"
#include "platform/system/UserDefaults.h"

namespace penloom {

/// What the user has been shown already, by message id and by release version text.
struct DisplayedRemoteData {
    orvane::AnyDisplayedRemoteDataStore<std::int64_t> messages = DisplayedRemoteMessagesStore::shared();
    orvane::AnyDisplayedRemoteDataStore<std::string> newAppVersions = DisplayedNewAppVersionsStore::shared();
};

/// The release to announce: the configuration's release of the local channel (or `release`) when it is newer than
/// the running version; none otherwise.
[[nodiscard]] std::optional<ReleaseInfo> newerRelease(const RemoteConfig& config, const RemoteLocalData& local,
                                                      const std::optional<ReleaseInfo>& release = std::nullopt);

/// The messages to show, best first: higher priority, then ascending id. Marks in `store` that remote messages may
/// be shown from now on, whatever it returns.
[[nodiscard]] std::vector<RemoteMessage> messagesToDisplay(const RemoteConfig& config, const RemoteLocalData& local,
                                                           const DisplayedRemoteData& displayed,
                                                           platform::UserDefaults& store);

}  // namespace penloom
