#pragma once

#include "Penloom/remote/RemoteConditions.h"

#include <cstdint>

namespace penloom {

/// The newest release of one distribution channel.
struct ReleaseInfo {
    std::string versionString;  ///< major.minor.patch
    std::int64_t buildNumber = 0;
    std::string minimumSystemVersion;

    [[nodiscard]] static ReleaseInfo fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;
    bool operator==(const ReleaseInfo&) const = default;
};

/// The hours between downloads that the maker asks for.
struct UpdateCheckInterval {
    std::optional<std::int64_t> remoteConfig = {};

    [[nodiscard]] static UpdateCheckInterval fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;
    bool operator==(const UpdateCheckInterval&) const = default;
};

/// New addresses of the maker's endpoints; plain texts, checked only when they are applied.
struct RemoteURLs {
    std::optional<std::string> remoteConfig = {};
    std::optional<std::string> feedbackAPI = {};
    std::optional<std::string> appPackage = {};
    std::optional<std::string> appUninstallPackage = {};
    std::optional<std::string> updateFeed = {};

    [[nodiscard]] static RemoteURLs fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;
    bool operator==(const RemoteURLs&) const = default;
};

/// One remote feature switch.
struct RemoteFeatureToggle {
    bool value = false;  ///< Applies when the conditions hold.
    std::optional<RemoteConditions> conditions = {};

    [[nodiscard]] static RemoteFeatureToggle fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;
    bool operator==(const RemoteFeatureToggle&) const = default;
};

}  // namespace penloom
