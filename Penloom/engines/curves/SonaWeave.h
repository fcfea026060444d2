#pragma once

#include "Penloom/engines/curves/SonaLattice.h"
#include "platform/graphics/Point.h"

#include <vector>

namespace penloom {

using SonaStrand = std::vector<platform::Point>;

/// The curves as a woven knot: at each crossing the strand that a checkerboard rule of position and direction picks
/// is interrupted, `gap` of a step on each side, and every piece is smoothed with its ends kept.
[[nodiscard]] std::vector<SonaStrand> weaveSonaCurves(const std::vector<std::vector<LatticePoint>>& curves,
                                                      const SonaLattice& lattice, double gap);

/// Each strand of two or more points as a narrow closed band, 0.32 lattice units wide: left side, then right side back.
[[nodiscard]] std::vector<SonaStrand> sonaRibbons(const std::vector<SonaStrand>& strands);

}  // namespace penloom
