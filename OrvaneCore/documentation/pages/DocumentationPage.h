#pragma once

#include "OrvaneCore/documentation/pages/DocumentationFileFormat.h"

#include <map>
#include <optional>
#include <string>

namespace orvane {

/// The fonts in which a page of plain text can be set.
enum class DocumentationFont { body, monospaced };

/// Describes one page of a documentation browser. Its texts are shown as they stand.
struct DocumentationPage {
    std::string pageID;    ///< Unique among the pages shown together.
    std::string filename;  ///< Without the extension.
    DocumentationFileFormat fileFormat = DocumentationFileFormat::markdown;
    std::string title;                                ///< For the page list and search results.
    std::optional<std::string> header;                ///< Stands above the page in place of the title.
    std::map<std::string, std::string> replacements;  ///< Placeholders of the file's text and their values.
    DocumentationFont contentFont = DocumentationFont::body;

    bool operator==(const DocumentationPage&) const = default;
};

}  // namespace orvane
