#pragma once

#include "OrvaneCore/documentation/pages/DocumentationPage.h"
#include "OrvaneCore/utilities/Locale.h"
#include "platform/base/EnumNames.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace penloom {

/// A page of the help window. The case order is the order of the help window's page list.
enum class HelpPage {
    gettingStarted,
    inspector,
    layers,
    patterns,
    exporting,
    settings,
    settingsAppUpdate,
    frequentlyAskedQuestions,
};

constexpr auto caseNames(HelpPage) {
    return platform::nameTable("gettingStarted", "inspector", "layers", "patterns", "exporting", "settings",
                               "settingsAppUpdate", "frequentlyAskedQuestions");
}

/// The name of the page's Markdown file in the bundle's help folder, without the extension.
[[nodiscard]] std::string filename(HelpPage page);
/// The page's title in the user's language, looked up anew on every call.
[[nodiscard]] std::string title(HelpPage page);

/// The page's placeholders ("{addLayer}", braces included) and the texts that the user sees in their place: control
/// labels in the interface language, the program's name, the display unit, the pattern kinds. Built anew on every
/// call. With a locale, the labels are looked up in it; the locale override is the same afterwards as before.
[[nodiscard]] std::map<std::string, std::string> replacements(HelpPage page,
                                                              const std::optional<orvane::Locale>& locale = {});

/// What the documentation browser needs of the page, with its replacements as they are now.
[[nodiscard]] orvane::DocumentationPage documentationPage(HelpPage page);
/// Every page in list order.
[[nodiscard]] std::vector<orvane::DocumentationPage> helpDocumentationPages();

/// The top margin of a section of a help page in the help window, in points: 18 above a fourth-level heading, 30
/// above a third-level one, none otherwise. Blank lines before the heading do not count.
[[nodiscard]] int sectionTopPadding(std::string_view sectionMarkdown);

}  // namespace penloom
