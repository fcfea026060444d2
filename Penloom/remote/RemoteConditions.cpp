/*
 * Decides whether a remote toggle or message applies to the local system, app version, channel and
 * date, and converts the conditions from and to JSON. Each condition is judged by itself, and the
 * whole set holds when none fails. Version bounds stay as text until they are judged, while dates
 * are parsed during decoding, so a malformed date rejects the document but a malformed version
 * does not.
 */
#include "Penloom/remote/RemoteConditions.h"

namespace penloom {
namespace {

using orvane::SemanticVersion;
using Key = RemoteConditionKey;

/// A version bound that does not parse, or an unknown local version, holds.
bool holdsAtLeast(const std::optional<SemanticVersion>& local, const std::optional<std::string>& bound) {
    // With local version 2.1.0, a bound of 2.1.0 or 2.0.0 holds and 2.2.0 fails.
    const auto limit = SemanticVersion::parse(bound);
    return !limit || !local || *local >= *limit;
}

// The mirror of the check above: local 2.1.0 meets a bound of 2.1.0 or 2.2.0 and fails 2.0.0.
bool holdsAtMost(const std::optional<SemanticVersion>& local, const std::optional<std::string>& bound) {
    const auto limit = SemanticVersion::parse(bound);
    return !limit || !local || *local <= *limit;
}

}  // namespace

std::optional<InternetDate> optionalInternetDate(const platform::JsonReader& json, std::string_view key) {
    const auto member = json.find(key);
    // An absent member yields none, but a present one must parse: the failure is raised on the
    // member itself, not on its parent.
    if (!member)
        return std::nullopt;
    const auto date = parseInternetDate(member->as<std::string>());
    if (!date)
        member->fail("must be a date and time such as 2025-03-01T12:30:05Z");
    return date;
}

bool RemoteConditions::isSet(Key key) const {
    switch (key) {
    case Key::isEnabled:
        return isEnabled.has_value();
    case Key::hasAppEnvironment:
        return hasAppEnvironment.has_value();
    case Key::fromSystemVersion:
        return fromSystemVersion.has_value();
    case Key::untilSystemVersion:
        return untilSystemVersion.has_value();
    case Key::fromAppVersion:
        return fromAppVersion.has_value();
    case Key::untilAppVersion:
        return untilAppVersion.has_value();
    case Key::fromDate:
        return fromDate.has_value();
    case Key::untilDate:
        return untilDate.has_value();
    }
    // Reached only by a value outside the enumerators, which counts as not set here and as
    // satisfied in isSatisfied.
    return false;
}

bool RemoteConditions::isSatisfied(Key key, const RemoteLocalData& local) const {
    switch (key) {
    case Key::isEnabled:
        return isEnabled.value_or(true);
    // A requirement of appStore passes on appStore and development builds and fails on direct
    // ones. A requirement of development or undefined passes on development builds alone, even
    // when the local channel is undefined too.
    case Key::hasAppEnvironment:
        // A development build meets every requirement; others only one that names their own channel.
        return !hasAppEnvironment || local.appEnvironment == AppEnvironment::development ||
               ((*hasAppEnvironment == AppEnvironment::appStore || *hasAppEnvironment == AppEnvironment::direct) &&
                *hasAppEnvironment == local.appEnvironment);
    case Key::fromSystemVersion:
        return holdsAtLeast(local.systemVersion, fromSystemVersion);
    case Key::untilSystemVersion:
        return holdsAtMost(local.systemVersion, untilSystemVersion);
    case Key::fromAppVersion:
        return holdsAtLeast(local.appVersion, fromAppVersion);
    case Key::untilAppVersion:
        return holdsAtMost(local.appVersion, untilAppVersion);
    case Key::fromDate:
        // The exact instant of either bound still counts. Nothing compares the two bounds with
        // each other: if untilDate lies before fromDate, no date meets both.
        return !fromDate || local.date >= *fromDate;
    case Key::untilDate:
        return !untilDate || local.date <= *untilDate;
    }
    return true;
}

bool RemoteConditions::areSatisfied(const RemoteLocalData& local) const {
    // Walks the keys by number, so the enumerators must run from 0 without gaps and match the name
    // table in length. A key added without a name would never be tested. The first failing
    // condition ends the walk.
    for (std::size_t i = 0; i < caseNames(Key{}).size(); ++i)
        if (!isSatisfied(static_cast<Key>(i), local))
            return false;
    return true;
}

RemoteConditions RemoteConditions::fromJson(const platform::JsonReader& json) {
    RemoteConditions conditions;
    conditions.isEnabled = json.optional<bool>("isEnabled");
    if (const auto environment = json.find("hasAppEnvironment"))
        conditions.hasAppEnvironment = decodeAppEnvironment(*environment);
    conditions.fromSystemVersion = json.optional<std::string>("fromSystemVersion");
    conditions.untilSystemVersion = json.optional<std::string>("untilSystemVersion");
    conditions.fromAppVersion = json.optional<std::string>("fromAppVersion");
    conditions.untilAppVersion = json.optional<std::string>("untilAppVersion");
    conditions.fromDate = optionalInternetDate(json, "fromDate");
    conditions.untilDate = optionalInternetDate(json, "untilDate");
    return conditions;
}

platform::JsonValue RemoteConditions::toJson() const {
    auto json = platform::JsonValue::object();
    json.setIfPresent("isEnabled", isEnabled)
        .setIfPresent("hasAppEnvironment", hasAppEnvironment)
        .setIfPresent("fromSystemVersion", fromSystemVersion)
        .setIfPresent("untilSystemVersion", untilSystemVersion)
        .setIfPresent("fromAppVersion", fromAppVersion)
        .setIfPresent("untilAppVersion", untilAppVersion);
    // Dates are written by hand because they need the same internet form that fromJson reads back.
    if (fromDate)
        json.set("fromDate", internetDateText(*fromDate));
    if (untilDate)
        json.set("untilDate", internetDateText(*untilDate));
    return json;
}

}  // namespace penloom
