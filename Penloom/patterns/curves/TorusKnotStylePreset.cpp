/*
 * Finds a preset's display text from a key prefix and its case name.
 */
#include "Penloom/patterns/curves/TorusKnotStylePreset.h"

#include "Penloom/foundation/LocalizedCaseName.h"

namespace penloom {

std::string displayName(TorusKnotStylePreset style) {
    return localizedCaseName("Pattern.TorusKnotStyle.", style);
}

}  // namespace penloom
