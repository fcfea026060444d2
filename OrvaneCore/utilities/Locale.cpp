/*
 * Derives locales from environment variables, which are read again on each call, and answers
 * questions about language and units from the identifier alone.
 */
#include "OrvaneCore/utilities/Locale.h"

#include "OrvaneCore/utilities/Strings.h"

#include <unicode/ulocdata.h>

#include <cstdlib>

namespace orvane {
namespace {

std::string_view environmentValue(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable is null, which must not become a string view; it then counts the same as
    // an empty one.
    return value ? value : "";
}

const char* variableName(Locale::Category category) {
    switch (category) {
    case Locale::Category::numbers:
        return "LC_NUMERIC";
    case Locale::Category::measurement:
        return "LC_MEASUREMENT";
    case Locale::Category::messages:
        break;
    }
    return "LC_MESSAGES";
}

/// "de_DE.UTF-8@euro" names the locale "de_DE".
Locale localeNamed(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    // The encoding is cut off first, so "C.UTF-8" is also recognised as the neutral locale.
    return name.empty() || name == "C" || name == "POSIX" ? Locale::posix() : Locale{std::string(name)};
}

}  // namespace

Locale Locale::current(Category category) {
    // The first variable that is not empty decides: `LC_ALL` overrides the category's own
    // variable, and `LANG` is the last resort.
    for (const char* variable : {"LC_ALL", variableName(category), "LANG"}) {
        if (const auto name = environmentValue(variable); !name.empty())
            return localeNamed(name);
    }
    return posix();
}

std::vector<std::string> Locale::preferredLanguages() {
    std::vector<std::string> languages;
    for (const std::string_view name : split(environmentValue("LANGUAGE"), ':')) {
        if (!name.empty())
            languages.push_back(localeNamed(name).identifier);
    }
    // Keeps the list from ever being empty; the entry may repeat an earlier one.
    languages.push_back(current().identifier);
    return languages;
}

std::string Locale::languageCode() const {
    return identifier.substr(0, identifier.find_first_of("_-"));
}

bool Locale::usesUSMeasurementSystem() const {
    // The neutral identifier contains "US", so it is settled before ICU is asked.
    if (*this == posix())
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const UMeasurementSystem system = ulocdata_getMeasurementSystem(identifier.c_str(), &status);
    return U_SUCCESS(status) && system == UMS_US;
}

}  // namespace orvane
