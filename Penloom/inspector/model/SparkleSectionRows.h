#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;

/// The rows of the sparkle section, always all shown: the grid's columns and rows, density and gap, then below a
/// divider the range of points, sharpness, rings and size variation, and the variation row.
struct SparkleSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
