#pragma once

#include "Penloom/patterns/catalog/PatternKind.h"

namespace penloom {

/// The labels of the kind's types and styles; none for a kind that is not available.
[[nodiscard]] std::vector<std::string> optionSearchTerms(PatternKind kind);

/// Whether any of the kind's texts holds `query`, whatever the case and accents. A blank query matches every kind.
[[nodiscard]] bool matchesSearch(PatternKind kind, std::string_view query);

}  // namespace penloom
