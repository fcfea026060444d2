/*
 * Builds a list of folders, most specific first, and returns the first page that the bundle has in
 * one of them.
 */
#include "Penloom/app/BundleURLProvider.h"

#include "OrvaneCore/utilities/Locale.h"

namespace penloom {
namespace fs = std::filesystem;

std::optional<fs::path> BundleURLProvider::url(const std::string& filename, const std::string& fileExtension,
                                               const std::optional<std::string>& localeCode) const {
    std::vector<std::string> folders;
    if (localeCode)
        folders.push_back(*localeCode);
    else
        for (const std::string& language : orvane::Locale::preferredLanguages())
            folders.insert(folders.end(), {language, orvane::Locale{language}.languageCode()});
    // The empty name stands for help/ itself. A given code "de_AT" thus tries help/de_AT, help and
    // help/en, without help/de.
    folders.insert(folders.end(), {"", "en"});

    for (const std::string& folder : folders)
        if (auto page = bundle_.find(fs::path("help") / folder / (filename + '.' + fileExtension)))
            return page;
    return std::nullopt;
}

}  // namespace penloom
