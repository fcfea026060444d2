#pragma once

#include "Penloom/remote/RemoteConfigMembers.h"
#include "Penloom/remote/RemoteMessage.h"

#include <vector>

namespace penloom {

/// The document that the maker publishes for every running copy: releases, download interval, addresses, feature
/// toggles and messages. Every member may be absent.
struct RemoteConfig {
    std::optional<ReleaseInfo> latestAppStoreRelease = {};
    std::optional<ReleaseInfo> latestDirectRelease = {};
    std::optional<UpdateCheckInterval> updateCheckInterval = {};
    std::optional<RemoteURLs> urls = {};
    std::optional<std::map<std::string, RemoteFeatureToggle>> featureToggles = {};
    std::optional<std::vector<RemoteMessage>> messages = {};

    /// The release of the local channel: the direct one for development and direct builds; none when undefined.
    [[nodiscard]] std::optional<ReleaseInfo> latestRelease(const RemoteLocalData& local) const;
    /// The toggle's value when the document names it and its conditions hold; else the local default, else false.
    [[nodiscard]] bool featureToggleValue(std::string_view name, const RemoteLocalData& local) const;

    /// Parses a document. Throws `platform::JsonError` when any present member fails; no partial record.
    [[nodiscard]] static RemoteConfig decode(std::string_view text);
    /// The compact JSON text of the present members.
    [[nodiscard]] std::string encode() const;

    [[nodiscard]] static RemoteConfig fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;

    bool operator==(const RemoteConfig&) const = default;
};

}  // namespace penloom
