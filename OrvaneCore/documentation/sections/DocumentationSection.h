#pragma once

#include <string>

namespace orvane {

/// A heading of a page with the lines under it, or the text before the first heading.
struct DocumentationSection {
    static constexpr int preambleLevel = 0;

    std::string anchorID;       ///< The page's ID, "#" and the section's index.
    int level = preambleLevel;  ///< 1 to 6 under a heading.
    std::string headingText;    ///< As plain text; empty for the preamble.
    std::string markdownChunk;  ///< The lines as they stand in the page, the heading included.
    std::string bodyText;       ///< The lines under the heading as plain text.

    bool operator==(const DocumentationSection&) const = default;
};

}  // namespace orvane
