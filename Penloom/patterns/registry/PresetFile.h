#pragma once

#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "platform/system/Bundle.h"

namespace penloom {

/// The presets in the kind's file of `bundle`, a JSON array of configurations in their document form.
/// A missing, damaged or empty file is logged and gives the type's defaults as the only preset.
[[nodiscard]] std::vector<PatternConfigPtr> loadPresets(const PatternConfigType& type, const platform::Bundle& bundle);

}  // namespace penloom
