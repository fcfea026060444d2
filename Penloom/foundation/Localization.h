#pragma once

#include "OrvaneCore/utilities/Locale.h"
#include "OrvaneCore/utilities/Placeholders.h"

#include <optional>
#include <string>
#include <string_view>

namespace penloom {

/// The locale that lookups use in place of the user's; none unless set. Any thread.
[[nodiscard]] std::optional<orvane::Locale> localizationLocale();
/// Replaces the locale override.
void setLocalizationLocale(std::optional<orvane::Locale> locale);

/// The text to show for a key: in the user's language (or the override's), else in English, else the key itself.
[[nodiscard]] std::string localizedString(std::string_view key);
/// The same lookup with `locale` in place of the process-wide override.
[[nodiscard]] std::string localizedString(std::string_view key, const std::optional<orvane::Locale>& locale);
/// The text in one language's table, or the key when that table lacks it; none when there is no such table.
[[nodiscard]] std::optional<std::string> localizedStringInLanguage(std::string_view key, std::string_view languageCode);

/// Looks the key up and fills its placeholders: `localizedFormat("About.Version.label%@%lld", "1.2", 34)`.
template <class... Arguments>
[[nodiscard]] std::string localizedFormat(std::string_view key, const Arguments&... arguments) {
    return orvane::fillPlaceholders(localizedString(key), {orvane::FormatArgument(arguments)...});
}

/// Fills the key's one text placeholder with the number, written with up to three fraction digits in the
/// locale's notation.
[[nodiscard]] std::string localizedDecimalFormat(std::string_view key, double number);

/// True when the interface is shown in Chinese, Japanese or Korean.
[[nodiscard]] bool isCJKLocalization();

}  // namespace penloom
