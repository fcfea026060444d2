#pragma once

#include "Penloom/patterns/catalog/PatternKind.h"

#include <optional>

namespace penloom {

/// The address of the kind's encyclopedia article in a language ("de", "de-CH"), or of the English one.
[[nodiscard]] std::string encyclopediaURL(PatternKind kind, std::string_view languageCode);

/// The address of the kind's page in the mathematics encyclopedia, if it has one.
[[nodiscard]] std::optional<std::string> mathEncyclopediaURL(PatternKind kind);

}  // namespace penloom
