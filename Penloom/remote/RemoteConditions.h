#pragma once

#include "Penloom/remote/RemoteLocalData.h"
#include "platform/json/JsonReader.h"

namespace penloom {

/// The eight conditions of a remote toggle or message, in their document order.
enum class RemoteConditionKey {
    isEnabled,
    hasAppEnvironment,
    fromSystemVersion,
    untilSystemVersion,
    fromAppVersion,
    untilAppVersion,
    fromDate,
    untilDate
};

constexpr auto caseNames(RemoteConditionKey) {
    return platform::nameTable("isEnabled", "hasAppEnvironment", "fromSystemVersion", "untilSystemVersion",
                               "fromAppVersion", "untilAppVersion", "fromDate", "untilDate");
}

/// Conditions under which a remote toggle or message applies. An absent condition holds; all bounds are inclusive.
struct RemoteConditions {
    std::optional<bool> isEnabled = {};
    std::optional<AppEnvironment> hasAppEnvironment = {};
    std::optional<std::string> fromSystemVersion = {};  ///< Version texts; one that does not parse holds.
    std::optional<std::string> untilSystemVersion = {};
    std::optional<std::string> fromAppVersion = {};
    std::optional<std::string> untilAppVersion = {};
    std::optional<InternetDate> fromDate = {};
    std::optional<InternetDate> untilDate = {};

    /// Whether that condition is present.
    [[nodiscard]] bool isSet(RemoteConditionKey key) const;
    /// Whether that one condition holds for `local`; true when it is not set.
    [[nodiscard]] bool isSatisfied(RemoteConditionKey key, const RemoteLocalData& local) const;
    /// Whether all eight hold.
    [[nodiscard]] bool areSatisfied(const RemoteLocalData& local) const;

    /// Throws `platform::JsonError` for a member of the wrong type or a date not in the internet form.
    [[nodiscard]] static RemoteConditions fromJson(const platform::JsonReader& json);
    /// The present members only.
    [[nodiscard]] platform::JsonValue toJson() const;

    bool operator==(const RemoteConditions&) const = default;
};

/// Reads an optional date member in the internet form; throws `platform::JsonError` for any other text.
[[nodiscard]] std::optional<InternetDate> optionalInternetDate(const platform::JsonReader& json, std::string_view key);

}  // namespace penloom
