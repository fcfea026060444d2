#pragma once

#include "OrvaneCore/utilities/Locale.h"
#include "platform/system/Bundle.h"

#include <map>
#include <mutex>
#include <optional>

namespace orvane {

/// The texts of a bundle: one table "l10n/<language>.json" per language, each read on first use. Any thread.
class StringCatalog {
public:
    static constexpr std::string_view kFallbackLanguage = "en";

    /// The program's texts, for the user's languages.
    [[nodiscard]] static const StringCatalog& main();

    /// `preferredLanguages` are locale identifiers, most wanted first; "de_AT" is also served by the table "de".
    StringCatalog(platform::Bundle bundle, const std::vector<std::string>& preferredLanguages);

    /// The first preferred language that has a table, else the fallback language.
    [[nodiscard]] const std::string& currentLanguage() const noexcept { return currentLanguage_; }
    /// True when the current language is Chinese, Japanese or Korean.
    [[nodiscard]] bool isCJK() const noexcept;

    /// The text in one table, or the key when that table lacks it; none when there is no such table.
    [[nodiscard]] std::optional<std::string> stringInLanguage(std::string_view key, std::string_view language) const;
    /// The text in the table of `locale` (of the current language when there is none), else in the fallback
    /// language, else the key itself.
    [[nodiscard]] std::string string(std::string_view key, const std::optional<Locale>& locale) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    [[nodiscard]] const std::optional<Table>& table(std::string_view language) const;
    [[nodiscard]] std::optional<Table> load(std::string_view language) const;

    platform::Bundle bundle_;
    std::string currentLanguage_{kFallbackLanguage};
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::optional<Table>, std::less<>> tables_;  ///< Entries never change once made.
};

/// The support library's lookup: the key's text in the program's catalog, or the key itself.
[[nodiscard]] std::string localized(std::string_view key);

}  // namespace orvane
