#pragma once

#include "OrvaneCore/utilities/SemanticVersion.h"
#include "Penloom/remote/AppEnvironment.h"
#include "Penloom/remote/InternetDate.h"

#include <map>
#include <string>

namespace penloom {

/// The facts of the running copy that remote conditions are tested against.
struct RemoteLocalData {
    AppEnvironment appEnvironment = kCurrentAppEnvironment;
    std::optional<orvane::SemanticVersion> appVersion = {};
    std::optional<orvane::SemanticVersion> systemVersion = {};
    InternetDate date = {};
    bool shouldDisplayRemoteMessages = false;
    std::map<std::string, bool> featureToggles = builtInToggles();  ///< Every toggle query falls back to these.

    /// The built-in toggle defaults: "feedback" on.
    [[nodiscard]] static std::map<std::string, bool> builtInToggles() { return {{"feedback", true}}; }
    /// The facts now: the bundle's version, the system's, the clock and the stored remote setting.
    [[nodiscard]] static RemoteLocalData current();

    bool operator==(const RemoteLocalData&) const = default;
};

}  // namespace penloom
