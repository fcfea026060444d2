#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;

/// The rows of the disordered-grid section: the element and the grid, the three disorders, the falloff with the
/// rows of the chosen falloff only, and the variation row.
struct DisorderedGridSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
