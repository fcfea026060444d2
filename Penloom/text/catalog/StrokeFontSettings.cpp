/*
 * Gives three font settings their types on the way to and from `AppSettings`. Nothing is kept
 * here: each getter reads anew, and each setter replaces the whole value, so adding one font means
 * reading the list, changing it and storing it again.
 */
#include "Penloom/text/catalog/StrokeFontSettings.h"

#include "Penloom/foundation/AppSettings.h"

namespace penloom {
namespace {

// The initial value is `T{}`: an empty list or set, but for an identifier its default,
// `emsReadability`.
template <typename T>
T storedOrInitial(AppSettingsKey key) {
    return AppSettings::value<T>(key).value_or(T{});
}

}  // namespace

std::vector<CustomStrokeFont> StrokeFontSettings::customStrokeFonts() {
    return storedOrInitial<std::vector<CustomStrokeFont>>(AppSettingsKey::customStrokeFonts);
}

void StrokeFontSettings::setCustomStrokeFonts(const std::vector<CustomStrokeFont>& fonts) {
    AppSettings::setValue(AppSettingsKey::customStrokeFonts, fonts);
}

std::set<StrokeFontIdentifier> StrokeFontSettings::disabledStrokeFonts() {
    return storedOrInitial<std::set<StrokeFontIdentifier>>(AppSettingsKey::disabledStrokeFonts);
}

void StrokeFontSettings::setDisabledStrokeFonts(const std::set<StrokeFontIdentifier>& identifiers) {
    AppSettings::setValue(AppSettingsKey::disabledStrokeFonts, identifiers);
}

// Returned as stored, even if that font has since been disabled or removed.
StrokeFontIdentifier StrokeFontSettings::defaultStrokeFontIdentifier() {
    return storedOrInitial<StrokeFontIdentifier>(AppSettingsKey::defaultStrokeFontIdentifier);
}

void StrokeFontSettings::setDefaultStrokeFontIdentifier(const StrokeFontIdentifier& identifier) {
    AppSettings::setValue(AppSettingsKey::defaultStrokeFontIdentifier, identifier);
}

}  // namespace penloom
