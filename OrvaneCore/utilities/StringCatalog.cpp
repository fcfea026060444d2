/*
 * Looks texts up by key in one JSON file per language. The constructor settles the current
 * language, and `string` goes from the wanted language to the fallback language and finally to the
 * key itself. All of them reach the files through `table`, which loads a language at its first use
 * and keeps the outcome.
 */
#include "OrvaneCore/utilities/StringCatalog.h"

#include "platform/json/JsonError.h"
#include "platform/json/JsonReader.h"
#include "platform/system/SystemLog.h"

#include <fmt/format.h>

namespace orvane {

const StringCatalog& StringCatalog::main() {
    // Never destroyed: background work may still look texts up while the program exits.
    static const auto* const catalog = new StringCatalog(platform::Bundle::main(), Locale::preferredLanguages());
    return *catalog;
}

StringCatalog::StringCatalog(platform::Bundle bundle, const std::vector<std::string>& preferredLanguages)
    : bundle_(std::move(bundle)) {
    for (const std::string& identifier : preferredLanguages) {
        // Tries "de_DE" and then "de" before the next preferred language. When none has a table,
        // `currentLanguage_` keeps its initial value.
        for (const std::string& language : {identifier, Locale{identifier}.languageCode()}) {
            if (table(language)) {
                currentLanguage_ = language;
                return;
            }
        }
    }
}

bool StringCatalog::isCJK() const noexcept {
    return currentLanguage_.starts_with("ja") || currentLanguage_.starts_with("ko") ||
           currentLanguage_.starts_with("zh");
}

// None means that the language has no table; a key missing from an existing table comes back as
// the key.
std::optional<std::string> StringCatalog::stringInLanguage(std::string_view key, std::string_view language) const {
    const std::optional<Table>& texts = table(language);
    if (!texts)
        return std::nullopt;
    const auto entry = texts->find(key);
    return entry == texts->end() ? std::string(key) : entry->second;
}

std::string StringCatalog::string(std::string_view key, const std::optional<Locale>& locale) const {
    // A locale counts only if a table exists under its full identifier; otherwise the current
    // language is used.
    const std::string& language = locale && table(locale->identifier) ? locale->identifier : currentLanguage_;
    // A text equal to its key is taken as untranslated, so the fallback language gets a try.
    if (auto text = stringInLanguage(key, language); text && *text != key)
        return std::move(*text);
    return stringInLanguage(key, kFallbackLanguage).value_or(std::string(key));
}

const std::optional<StringCatalog::Table>& StringCatalog::table(std::string_view language) const {
    // Held during loading as well, so that two threads do not load the same language. Callers use
    // the returned reference after the lock is released, so a stored entry must not be moved or
    // changed.
    const std::lock_guard lock(mutex_);
    auto entry = tables_.find(language);
    // An empty result is stored too, so a language without a usable file is tried only once.
    if (entry == tables_.end())
        entry = tables_.emplace(language, load(language)).first;
    return entry->second;
}

std::optional<StringCatalog::Table> StringCatalog::load(std::string_view language) const {
    const std::string name = fmt::format("l10n/{}.json", language);
    // A language without a file is an ordinary case and is not logged, unlike a file that fails to
    // load.
    if (!bundle_.find(name))
        return std::nullopt;
    try {
        const auto json = platform::JsonValue::parse(bundle_.read(name));
        Table texts;
        for (const auto& [key, text] : platform::JsonReader(json).members())
            texts.emplace(key, text.as<std::string>());
        return texts;
    } catch (const platform::Error& error) {
        platform::SystemLog::write({platform::SystemLog::Level::error, "Default",
                                    fmt::format("The texts in {} cannot be used: {}", name, error.what())});
        return std::nullopt;
    }
}

std::string localized(std::string_view key) {
    return StringCatalog::main().string(key, std::nullopt);
}

}  // namespace orvane
