#pragma once

#include "Penloom/engines/elements/ElementShape.h"

namespace penloom {

/// What a phyllotaxis engine draws: element i lies at i times the divergence angle and at `scaling` · √i.
struct PhyllotaxisParameters {
    int count = 0;
    double scaling = 0;
    double divergenceAngle = 0;  ///< Degrees.
    double elementSize = 0;      ///< The radius, in the units of `scaling`.
    ElementShape element = ElementShape::circle;
    double sizeScale = 0;  ///< See `sizeRamp`.

    bool operator==(const PhyllotaxisParameters&) const = default;
};

}  // namespace penloom
