#pragma once

#include "OrvaneCore/documentation/pages/DocumentationPage.h"
#include "OrvaneCore/documentation/pages/DocumentationURLProvider.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/Fixtures.h"

#include <vector>

namespace test {

/// Serves a private copy of the fixture pages, and those a test adds, and records what it is asked.
class PageFolder : public orvane::DocumentationURLProvider {
public:
    /// The locale code of every request so far.
    mutable std::vector<std::optional<std::string>> requests;

    PageFolder() { std::filesystem::copy(fixturePath("documentation"), folder_.path()); }

    /// Writes a Markdown page whose ID, file name and title are `name`.
    orvane::DocumentationPage add(const std::string& name, std::string_view text) const {
        platform::writeFileAtomically(folder_.path() / (name + ".md"), text);
        return {.pageID = name, .filename = name, .title = name};
    }

    std::optional<std::filesystem::path> url(const std::string& filename, const std::string& fileExtension,
                                             const std::optional<std::string>& localeCode) const override {
        requests.push_back(localeCode);
        const auto file = folder_.path() / (filename + '.' + fileExtension);
        return exists(file) ? std::optional(file) : std::nullopt;
    }

private:
    platform::TemporaryDirectory folder_;
};

/// The pages of tests/fixtures/documentation: "guide", "pens" and the plain-text "licence".
inline std::vector<orvane::DocumentationPage> fixturePages() {
    return {{.pageID = "guide", .filename = "Guide", .title = "Guide", .replacements = {{"{app}", "Penloom"}}},
            {.pageID = "pens", .filename = "Pens", .title = "Pens and ink"},
            {.pageID = "licence",
             .filename = "Licence",
             .fileFormat = orvane::DocumentationFileFormat::text,
             .title = "Licence",
             .header = "Terms of use",
             .replacements = {{"{year}", "2026"}},
             .contentFont = orvane::DocumentationFont::monospaced}};
}

}  // namespace test
