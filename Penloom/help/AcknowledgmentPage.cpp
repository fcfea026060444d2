#include "Penloom/help/AcknowledgmentPage.h"

#include "Penloom/foundation/Localization.h"

namespace penloom {
namespace {

struct Work {
    std::string_view filename;
    std::string_view title;
    /// The year and holders of a work whose licence is the generic MIT text, which has placeholders for them.
    std::string_view copyrightYear;
    std::string_view copyrightHolders;
};

// Most texts are the copyright files of the Debian packages that the program links, with the full text of the
// licence that they refer to appended; those of Qt, Poppler and zlib are the licence texts under a short header.
constexpr Work kWorks[] = {
    {"Qt", "Qt 6 (LGPL 3)", {}, {}},
    {"CmarkGfm", "cmark-gfm (BSD 2-Clause)", {}, {}},
    {"Cairo", "cairo (LGPL 2.1)", {}, {}},
    {"Curl", "curl (curl License)", {}, {}},
    {"Fmt", "{fmt} (MIT)", {}, {}},
    {"GLib", "GLib (LGPL 2.1)", {}, {}},
    {"ICU", "ICU (Unicode License)", {}, {}},
    {"Libnoise", "libnoise (LGPL 2.1)", {}, {}},
    {"Libsecret", "libsecret (LGPL 2.1)", {}, {}},
    {"Libxml2", "libxml2 (MIT)", {}, {}},
    {"NlohmannJson", "JSON for Modern C++ (MIT)", {}, {}},
    {"OpenSSL", "OpenSSL (Apache 2.0)", {}, {}},
    {"Poppler", "Poppler (GPL 3)", {}, {}},
    {"Zlib", "zlib (zlib License)", {}, {}},
    {"HersheyFonts", "Hershey Fonts", {}, {}},
    {"MIT", "Hershey Text (MIT)", "2014", "James T"},
    {"EMSFonts", "EMS Fonts (SIL OFL)", {}, {}},
};
static_assert(std::size(kWorks) == caseNames(AcknowledgmentPage{}).size());

}  // namespace

orvane::DocumentationPage documentationPage(AcknowledgmentPage page) {
    const Work& work = kWorks[static_cast<std::size_t>(page)];
    orvane::DocumentationPage result{.pageID = std::string(platform::caseName(page)),
                                     .filename = std::string(work.filename),
                                     .fileFormat = orvane::DocumentationFileFormat::text,
                                     .title = std::string(work.title),
                                     .header = localizedFormat("Acknowledgments.License.header%@", work.title),
                                     .contentFont = orvane::DocumentationFont::monospaced};
    if (!work.copyrightYear.empty())
        result.replacements = {{"{copyrightYear}", std::string(work.copyrightYear)},
                               {"{copyrightHolders}", std::string(work.copyrightHolders)}};
    return result;
}

std::vector<orvane::DocumentationPage> acknowledgmentDocumentationPages() {
    std::vector<orvane::DocumentationPage> pages;
    for (const AcknowledgmentPage page : platform::allCases<AcknowledgmentPage>())
        pages.push_back(documentationPage(page));
    return pages;
}

}  // namespace penloom
