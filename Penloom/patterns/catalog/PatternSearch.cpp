/*
 * Joins a kind's names, option labels, tags and descriptions into one text and looks for the query
 * in it as a single substring, both sides folded alike.
 */
#include "Penloom/patterns/catalog/PatternSearch.h"

#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "platform/text/Unicode.h"

#include <fmt/format.h>

namespace penloom {
namespace {

std::string searchText(PatternKind kind) {
    std::vector<std::string> tags;
    for (const VisualTag tag : visualTags(kind))
        tags.push_back(fmt::format("{} {}", platform::caseName(tag), localizedName(tag)));
    return fmt::format("{} {} {} {} {} {}", localizedName(kind), fmt::join(aliases(kind), " "),
                       fmt::join(optionSearchTerms(kind), " "), fmt::join(tags, " "), visualDescription(kind),
                       mechanicDescription(kind));
}

}  // namespace

std::vector<std::string> optionSearchTerms(PatternKind kind) {
    const PatternConfigType* type = findPatternConfigType(kind);
    // The labels come from a freshly made default configuration, so no layer's choices affect
    // them.
    return type ? type->makeDefault()->optionSearchTerms() : std::vector<std::string>{};
}

bool matchesSearch(PatternKind kind, std::string_view query) {
    const std::string needle = platform::foldedForSearch(platform::trimmed(query));
    // A blank query returns before the text is built. Otherwise the words must stand together in
    // the typed order.
    return needle.empty() || platform::foldedForSearch(searchText(kind)).find(needle) != std::string::npos;
}

}  // namespace penloom
