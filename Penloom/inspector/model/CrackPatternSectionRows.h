#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;

/// The rows of the crack-pattern section: the mode switch, the type picker, the rows of the shown mode from the
/// configuration's schema, and the variation row.
struct CrackPatternSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
