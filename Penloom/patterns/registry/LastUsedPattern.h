#pragma once

#include "Penloom/patterns/catalog/PatternKind.h"

namespace penloom {

/// The kind of a new document's first layer: the one chosen last, or the trochoid when that is unknown or unavailable.
[[nodiscard]] PatternKind lastUsedPattern();
/// Stores the kind in the settings.
void setLastUsedPattern(PatternKind kind);

}  // namespace penloom
