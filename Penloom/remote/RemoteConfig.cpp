/*
 * Reads and writes the published configuration document and answers two questions from it: which
 * release belongs to the local channel, and what value a feature toggle has. Decoding goes member
 * by member, and an exception from any of them leaves no half-filled record. The local data passed
 * in supplies the channel, the facts that conditions are judged by and the fallback toggles.
 */
#include "Penloom/remote/RemoteConfig.h"

namespace penloom {

using platform::JsonReader;
using platform::JsonValue;

std::optional<ReleaseInfo> RemoteConfig::latestRelease(const RemoteLocalData& local) const {
    switch (local.appEnvironment) {
    case AppEnvironment::development:
    case AppEnvironment::direct:
        return latestDirectRelease;
    case AppEnvironment::appStore:
        return latestAppStoreRelease;
    case AppEnvironment::undefined:
        return std::nullopt;
    }
    return std::nullopt;
}

bool RemoteConfig::featureToggleValue(std::string_view name, const RemoteLocalData& local) const {
    if (featureToggles) {
        const auto entry = featureToggles->find(std::string(name));
        // A remote false with conditions met wins over a local true. A remote true whose fromDate
        // is still ahead is ignored, and the local default is used. Missing conditions count as
        // met.
        if (entry != featureToggles->end() &&
            (!entry->second.conditions || entry->second.conditions->areSatisfied(local)))
            return entry->second.value;
    }
    // A toggle whose conditions fail does not invert its value: the local default decides.
    const auto fallback = local.featureToggles.find(std::string(name));
    // A name that neither side knows gives false.
    return fallback != local.featureToggles.end() && fallback->second;
}

RemoteConfig RemoteConfig::decode(std::string_view text) {
    return platform::decodeJson<RemoteConfig>(text);
}

std::string RemoteConfig::encode() const {
    return toJson().dump();
}

RemoteConfig RemoteConfig::fromJson(const JsonReader& json) {
    if (json.type() != JsonReader::Type::object)
        json.fail("must be an object");
    RemoteConfig config;
    config.latestAppStoreRelease = json.optional<ReleaseInfo>("latestAppStoreRelease");
    config.latestDirectRelease = json.optional<ReleaseInfo>("latestDirectRelease");
    config.updateCheckInterval = json.optional<UpdateCheckInterval>("updateCheckInterval");
    config.urls = json.optional<RemoteURLs>("urls");
    if (const auto toggles = json.find("featureToggles")) {
        if (toggles->type() != JsonReader::Type::object)
            toggles->fail("must be an object");
        // The map is created before its entries, so an empty object decodes to an empty map, not
        // to an absent one. The two compare as different, and toJson writes the empty object back.
        auto& map = config.featureToggles.emplace();
        for (const auto& [name, toggle] : toggles->members())
            map.emplace(name, toggle.as<RemoteFeatureToggle>());
    }
    config.messages = json.optional<std::vector<RemoteMessage>>("messages");
    return config;
}

JsonValue RemoteConfig::toJson() const {
    auto json = JsonValue::object();
    json.setIfPresent("latestAppStoreRelease", latestAppStoreRelease)
        .setIfPresent("latestDirectRelease", latestDirectRelease)
        .setIfPresent("updateCheckInterval", updateCheckInterval)
        .setIfPresent("urls", urls);
    if (featureToggles) {
        auto toggles = JsonValue::object();
        for (const auto& [name, toggle] : *featureToggles)
            toggles.set(name, toggle.toJson());
        json.set("featureToggles", toggles);
    }
    json.setIfPresent("messages", messages);
    return json;
}

}  // namespace penloom
