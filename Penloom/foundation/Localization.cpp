/*
 * Looks up interface texts in the main string catalogue, with an optional locale override for the
 * whole process. The short lookup reads the override and passes it to the longer one, and
 * formatted texts take the same path before their placeholders are filled.
 */
#include "Penloom/foundation/Localization.h"

#include "OrvaneCore/utilities/StringCatalog.h"
#include "Penloom/foundation/NumberFormatter.h"

#include <mutex>

namespace penloom {
namespace {

using orvane::Locale;
using orvane::StringCatalog;

constexpr int kMaxDecimalFractionDigits = 3;

// Guards `overrideLocale`; take it for each read or write. Both are initialised at compile time,
// so code that runs during static initialisation can use them.
constinit std::mutex overrideMutex;
constinit std::optional<Locale> overrideLocale;

}  // namespace

std::optional<Locale> localizationLocale() {
    const std::lock_guard lock(overrideMutex);
    // The copy is made while the lock is held, so a later change of the override does not affect
    // the caller.
    return overrideLocale;
}

void setLocalizationLocale(std::optional<Locale> locale) {
    const std::lock_guard lock(overrideMutex);
    overrideLocale = std::move(locale);
}

std::string localizedString(std::string_view key) {
    return localizedString(key, localizationLocale());
}

std::string localizedString(std::string_view key, const std::optional<Locale>& locale) {
    return StringCatalog::main().string(key, locale);
}

std::optional<std::string> localizedStringInLanguage(std::string_view key, std::string_view languageCode) {
    return StringCatalog::main().stringInLanguage(key, languageCode);
}

std::string localizedDecimalFormat(std::string_view key, double number) {
    // The override also decides the number's notation; without one, the user's locale for numbers
    // does. With no minimum of fraction digits, 2.0 is written as 2 and 1.23456 as 1.235, given a
    // decimal point.
    const Locale locale = localizationLocale().value_or(Locale::current(Locale::Category::numbers));
    return localizedFormat(key, NumberFormatter(locale, 0, kMaxDecimalFractionDigits).string(number));
}

bool isCJKLocalization() {
    return StringCatalog::main().isCJK();
}

}  // namespace penloom
