#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;

/// The rows of the contour-field section: the mode switch and the source, the rows of the chosen source (frequency
/// and detail for the Perlin sources, the wave frequency for waves, the point count for metaballs and points), the
/// levels, then in formula mode the grid and the two lengths, and the variation row. Every row stays in the form and
/// is only hidden, so a change of source or mode keeps the values and the focus of the other rows.
struct ContourFieldSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
