#include "Penloom/foundation/AppSettings.h"

#include "OrvaneCore/utilities/Locale.h"
#include "OrvaneCore/utilities/Strings.h"
#include "Penloom/foundation/AppLoggingService.h"
#include "Penloom/foundation/BundleInfo.h"
#include "platform/system/SecretStore.h"

#include <fmt/format.h>

#include <cassert>

namespace penloom {
namespace {

using orvane::KeyedDefaults;
using platform::SecretStore;

constexpr double kDefaultExportResolutionMM = 0.05;
constexpr double kDefaultStrokeWidthMM = 0.5;
constexpr double kDefaultFontHeightMM = 12;
constexpr const char* kDefaultPageColor = "#FFFFFF";
constexpr const char* kDefaultStrokeColor = "#1A1A1AFF";

constexpr std::pair<AppSettingsKey, int InkrelaySpeedDefaults::*> kSpeedSettings[] = {
    {AppSettingsKey::inkrelaySpeedPendownDefault, &InkrelaySpeedDefaults::speedPendown},
    {AppSettingsKey::inkrelaySpeedPenupDefault, &InkrelaySpeedDefaults::speedPenup},
    {AppSettingsKey::inkrelayAccelerationDefault, &InkrelaySpeedDefaults::acceleration},
};

LengthUnit localeUnit() {
    const auto locale = orvane::Locale::current(orvane::Locale::Category::measurement);
    return locale.usesUSMeasurementSystem() ? LengthUnit::inches : LengthUnit::millimeters;
}

}  // namespace

platform::Signal<>& AppSettings::appSettingsDidChange() {
    static platform::Signal<> signal;
    return signal;
}

void AppSettings::setValue(Key key, const platform::JsonValue& value) {
    assert(key != Key::inkrelayAPIKey && "the key belongs in the secret store");
    try {
        KeyedDefaults().set(key, value);
    } catch (const platform::JsonError& error) {
        AppLoggingService::shared().error(fmt::format("Can't store {}: {}", defaultsKey(key), error.what()));
    }
    appSettingsDidChange().emit();
}

std::string AppSettings::installId() {
    static std::recursive_mutex firstUse;  // Recursive, since an observer of the defaults may ask for it in turn.
    const std::lock_guard lock(firstUse);
    if (auto stored = value<std::string>(Key::installId))
        return *stored;
    const std::string id = platform::Uuid::random().toString();
    KeyedDefaults().set(Key::installId, id);
    return id;
}

double AppSettings::exportResolutionMM() {
    const double resolution = value<double>(Key::exportResolutionMM).value_or(0);
    return resolution > 0 ? resolution : kDefaultExportResolutionMM;
}

void AppSettings::setExportResolutionMM(double resolution) {
    setValue(Key::exportResolutionMM, resolution);
}

std::string AppSettings::defaultPageColor() {
    return value<std::string>(Key::defaultPageColor).value_or(kDefaultPageColor);
}

void AppSettings::setDefaultPageColor(std::string_view color) {
    setValue(Key::defaultPageColor, color);
}

double AppSettings::defaultStrokeWidthMM() {
    return value<double>(Key::defaultStrokeWidthMM).value_or(kDefaultStrokeWidthMM);
}

void AppSettings::setDefaultStrokeWidthMM(double width) {
    setValue(Key::defaultStrokeWidthMM, width);
}

std::string AppSettings::defaultStrokeColor() {
    return value<std::string>(Key::defaultStrokeColor).value_or(kDefaultStrokeColor);
}

void AppSettings::setDefaultStrokeColor(std::string_view color) {
    setValue(Key::defaultStrokeColor, color);
}

double AppSettings::defaultFontHeightMM() {
    return value<double>(Key::defaultFontHeightMM).value_or(kDefaultFontHeightMM);
}

void AppSettings::setDefaultFontHeightMM(double height) {
    setValue(Key::defaultFontHeightMM, height);
}

LengthUnit AppSettings::displayUnit() {
    return value<LengthUnit>(Key::displayUnit).value_or(localeUnit());
}

void AppSettings::setDisplayUnit(LengthUnit unit) {
    setValue(Key::displayUnit, unit);
}

bool AppSettings::welcomeWindowShowOnLaunch() {
    return value<bool>(Key::welcomeWindowShowOnLaunch).value_or(true);
}

void AppSettings::setWelcomeWindowShowOnLaunch(bool show) {
    setValue(Key::welcomeWindowShowOnLaunch, show);
}

std::string AppSettings::inkrelayHostname() {
    return value<std::string>(Key::inkrelayHostname).value_or("");
}

void AppSettings::setInkrelayHostname(std::string_view hostname) {
    setValue(Key::inkrelayHostname, hostname);
}

std::optional<std::string> AppSettings::inkrelayAPIKey() {
    try {
        return orvane::nilIfEmpty(SecretStore::shared().get(defaultsKey(Key::inkrelayAPIKey)));
    } catch (const platform::Error& error) {
        AppLoggingService::shared().warning(fmt::format("Can't read the plot server's key: {}", error.what()));
        return std::nullopt;
    }
}

void AppSettings::setInkrelayAPIKey(const std::optional<std::string>& key) {
    const std::string name = defaultsKey(Key::inkrelayAPIKey);
    if (key && !key->empty())
        SecretStore::shared().set(name, *key);
    else
        SecretStore::shared().remove(name);
    appSettingsDidChange().emit();
}

// The key is optional: a server may need none, and a desktop without a keyring cannot keep one.
bool AppSettings::isInkrelayConfigured() {
    return !inkrelayHostname().empty();
}

std::optional<InkrelaySpeedDefaults> AppSettings::inkrelaySpeedDefaults() {
    InkrelaySpeedDefaults speeds;
    for (const auto& [key, field] : kSpeedSettings) {
        const auto stored = value<int>(key);
        if (!stored)
            return std::nullopt;
        speeds.*field = *stored;
    }
    return speeds;
}

void AppSettings::setInkrelaySpeedDefaults(const std::optional<InkrelaySpeedDefaults>& speeds) {
    for (const auto& [key, field] : kSpeedSettings) {
        if (speeds)
            KeyedDefaults().set(key, (*speeds).*field);
        else
            KeyedDefaults().set(key, std::nullopt);
    }
    appSettingsDidChange().emit();
}

std::optional<std::string> AppSettings::apiUserToken() {
    return BundleInfo::main().text("API_USER_TOKEN");
}

}  // namespace penloom
