#pragma once

#include "Penloom/engines/fields/Falloff.h"
#include "Penloom/foundation/parameters/ParameterTable.h"

namespace penloom {

/// The keys under which every kind with a falloff stores it, with two decimals.
[[nodiscard]] const ParameterTable<FalloffSettings>& falloffParameters();

}  // namespace penloom
