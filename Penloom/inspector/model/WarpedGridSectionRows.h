#pragma once

#include "Penloom/engines/grids/WarpedGridParameters.h"
#include "Penloom/foundation/parameters/ParameterDescriptor.h"

#include <vector>

namespace penloom {

class PatternConfig;
class WarpedGridConfig;

/// The rows of the warped-grid section: grid type and noise style, the rows of the grid type (rings and spokes for
/// polar, cells otherwise, weave and gap for square, drift steps for contour), the noise rows with the octaves for
/// every style but Worley, the two switches, the falloff and the variation row.
struct WarpedGridSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);

    /// The noise styles offered for a grid type, in order: contour lines do not drift through Worley cells.
    [[nodiscard]] static std::vector<NoiseStyle> noiseStyleOptions(WarpedGridType type);
    /// The configuration with another grid type; a Worley noise becomes Perlin when the type does not offer it.
    [[nodiscard]] static WarpedGridConfig withType(const WarpedGridConfig& config, WarpedGridType type);
};

}  // namespace penloom
