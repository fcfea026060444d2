#pragma once

#include "OrvaneCore/documentation/search/Snippet.h"

namespace orvane {

/// One section that a search found.
struct DocumentationSearchResult {
    std::string anchorID;
    std::string pageID;
    std::string pageTitle;
    std::string heading;  ///< The page's title for a section without a heading.
    Snippet snippet;

    bool operator==(const DocumentationSearchResult&) const = default;
};

}  // namespace orvane
