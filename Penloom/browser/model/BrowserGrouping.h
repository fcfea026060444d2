#pragma once

#include "Penloom/patterns/catalog/PatternKind.h"
#include "platform/base/EnumNames.h"

#include <string>
#include <string_view>
#include <vector>

namespace penloom {

/// A way of dividing the kinds of the pattern browser into sections; the picker follows the case order.
enum class BrowserGrouping { mathFamily, visualStyle, alphabetical };

constexpr auto caseNames(BrowserGrouping) {
    return platform::nameTable("mathFamily", "visualStyle", "alphabetical");
}

/// One heading of the browser's list and the kinds below it, never empty.
struct BrowserSection {
    std::string id;  ///< "math-<family>", "visual-<tag>" or "all": unique within one list.
    std::string title;
    std::vector<PatternKind> kinds;

    friend bool operator==(const BrowserSection&, const BrowserSection&) = default;
};

/// The localised name of the grouping.
[[nodiscard]] std::string title(BrowserGrouping grouping);

/// The sections of `kinds` (those that passed the search, in the caller's order). By family the kinds keep that
/// order; by visual style (first tag only) and alphabetically they are sorted by localised name, stably.
[[nodiscard]] std::vector<BrowserSection> sections(BrowserGrouping grouping, const std::vector<PatternKind>& kinds);

/// Whether the browser shows `kind` for the typed `query`; a blank query shows every kind.
[[nodiscard]] bool browserMatches(PatternKind kind, std::string_view query);

/// The available kinds that match `query`, grouped: what the browser lists.
[[nodiscard]] std::vector<BrowserSection> browserSections(BrowserGrouping grouping, std::string_view query);

}  // namespace penloom
