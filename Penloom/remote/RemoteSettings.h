#pragma once

#include "OrvaneCore/utilities/KeyedDefaults.h"

namespace penloom {

/// The names of the settings that the maker's remote configuration can change.
enum class RemoteSettingsKey { urlStringFeedbackAPI };

constexpr auto caseNames(RemoteSettingsKey) {
    return platform::nameTable("urlStringFeedbackAPI");
}

/// The key under which the setting is stored.
[[nodiscard]] inline std::string defaultsKey(RemoteSettingsKey key) {
    return std::string("remote.").append(platform::caseName(key));
}

/// The settings that the maker's remote configuration can change, read from the user defaults on every call.
class RemoteSettings {
public:
    using Key = RemoteSettingsKey;

    RemoteSettings() = delete;

    /// The complete address to which feedback is posted.
    [[nodiscard]] static std::string urlStringFeedbackAPI();
};

}  // namespace penloom
