#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;

/// The rows of the cellular-field section: type, density, distribution, relaxation, inset and corner radius; the
/// edge keep only while neither inset nor rounding is set, the clip switch for Voronoi cells and the variation row
/// for a random distribution.
struct CellularFieldSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
