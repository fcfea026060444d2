#pragma once

#include "OrvaneCore/documentation/pages/DocumentationPage.h"
#include "platform/base/EnumNames.h"

#include <vector>

namespace penloom {

/// A work that the program links or ships, with a page of its licence in the acknowledgments window. The case order
/// is the window's list order: the libraries, then the fonts.
enum class AcknowledgmentPage {
    qt,
    markdownRenderer,
    cairo,
    curl,
    fmt,
    glib,
    icu,
    libnoise,
    libsecret,
    libxml2,
    nlohmannJson,
    openSSL,
    poppler,
    zlib,
    hersheyFonts,
    hersheyText,
    emsFonts,
};

constexpr auto caseNames(AcknowledgmentPage) {
    return platform::nameTable("qt", "markdownRenderer", "cairo", "curl", "fmt", "glib", "icu", "libnoise",
                               "libsecret", "libxml2", "nlohmannJson", "openSSL", "poppler", "zlib", "hersheyFonts",
                               "hersheyText", "emsFonts");
}

/// The page as the documentation browser shows it: a plain text file in resources/licenses, set in a monospaced font,
/// under the header "Acknowledgments.License.header%@" with the work's name. Titles are names and stay unlocalised.
[[nodiscard]] orvane::DocumentationPage documentationPage(AcknowledgmentPage page);
/// Every page in list order.
[[nodiscard]] std::vector<orvane::DocumentationPage> acknowledgmentDocumentationPages();

}  // namespace penloom
