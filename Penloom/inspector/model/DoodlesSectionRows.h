#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;

/// The rows of the doodles section, all always shown: columns, rows, density, gap and angle, a divider, the size
/// variation and the variation row.
struct DoodlesSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
