#pragma once

#include <functional>
#include <string>

namespace orvane {

/// The texts of a documentation browser's search.
struct DocumentationSearchConfiguration {
    std::string prompt;                                        ///< Shown in the empty search field.
    std::function<std::string(std::size_t)> resultsCount;      ///< Given the number of results.
    std::function<std::string(const std::string&)> noResults;  ///< Given the query that found nothing.
};

}  // namespace orvane
