#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;

/// The rows of the flow-field section: the mode switch, which carries the values over to the other set, the field
/// type, the design knobs or the formula values, and the variation row, which sets the seed of both sets.
struct FlowFieldSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
