#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;

/// The rows of the sacred-geometry section, always all shown: the symmetry order, the rings, the overlap, the
/// connection rule and the switches for the centre circle, the clip to the bounding circle and the construction lines.
/// The configuration has no seed, so there is no variation row.
struct SacredGeometrySectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
