/*
 * Converts the smaller parts of the configuration document between JSON and plain records.
 * Required members throw when absent, optional ones stay empty and are left out again on writing,
 * so a record survives the round trip.
 */
#include "Penloom/remote/RemoteConfigMembers.h"

namespace penloom {

using platform::JsonReader;
using platform::JsonValue;

ReleaseInfo ReleaseInfo::fromJson(const JsonReader& json) {
    // All three members are needed: a release with a version but no build number is refused as a
    // whole.
    return {.versionString = json.required<std::string>("versionString"),
            .buildNumber = json.required<std::int64_t>("buildNumber"),
            .minimumSystemVersion = json.required<std::string>("minimumSystemVersion")};
}

JsonValue ReleaseInfo::toJson() const {
    return JsonValue::object({{"versionString", versionString},
                              {"buildNumber", buildNumber},
                              {"minimumSystemVersion", minimumSystemVersion}});
}

UpdateCheckInterval UpdateCheckInterval::fromJson(const JsonReader& json) {
    // The number is taken as it stands, including 0 or a negative one; no range is applied here.
    return {.remoteConfig = json.optional<std::int64_t>("remoteConfig")};
}

JsonValue UpdateCheckInterval::toJson() const {
    return JsonValue::object().setIfPresent("remoteConfig", remoteConfig);
}

RemoteURLs RemoteURLs::fromJson(const JsonReader& json) {
    return {.remoteConfig = json.optional<std::string>("remoteConfig"),
            .feedbackAPI = json.optional<std::string>("feedbackAPI"),
            .appPackage = json.optional<std::string>("appPackage"),
            .appUninstallPackage = json.optional<std::string>("appUninstallPackage"),
            .updateFeed = json.optional<std::string>("updateFeed")};
}

JsonValue RemoteURLs::toJson() const {
    return JsonValue::object()
        .setIfPresent("remoteConfig", remoteConfig)
        .setIfPresent("feedbackAPI", feedbackAPI)
        .setIfPresent("appPackage", appPackage)
        .setIfPresent("appUninstallPackage", appUninstallPackage)
        .setIfPresent("updateFeed", updateFeed);
}

RemoteFeatureToggle RemoteFeatureToggle::fromJson(const JsonReader& json) {
    // The value has to be given, so the default of false never stands in for a forgotten member.
    return {.value = json.required<bool>("value"), .conditions = json.optional<RemoteConditions>("conditions")};
}

JsonValue RemoteFeatureToggle::toJson() const {
    auto json = JsonValue::object({{"value", value}});
    // Empty conditions are still written as an empty object, which keeps them distinct from absent
    // ones, though both let the toggle apply.
    if (conditions)
        json.set("conditions", conditions->toJson());
    return json;
}

}  // namespace penloom
