#pragma once

#include "OrvaneCore/utilities/EnumDecoding.h"

namespace penloom {

/// The distribution channel of a build.
enum class AppEnvironment { development, direct, appStore, undefined };

constexpr auto caseNames(AppEnvironment) {
    return platform::nameTable("development", "direct", "appStore", "undefined");
}

/// The channel of the running build, fixed when the program is built.
inline constexpr AppEnvironment kCurrentAppEnvironment = AppEnvironment::direct;

/// Reads an environment; any value that names no case, null included, is `undefined`. Never fails.
[[nodiscard]] inline AppEnvironment decodeAppEnvironment(const platform::JsonReader& json) {
    return orvane::decodeEnum(json, AppEnvironment::undefined);
}

}  // namespace penloom
