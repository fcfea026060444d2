#pragma once

#include "Penloom/engines/elements/ElementShape.h"

namespace penloom {

/// What a Halton configuration stores and its engine draws.
struct HaltonParameters {
    int count = 500;
    int baseX = 2;  ///< A base below 2 counts as 2.
    int baseY = 3;
    ElementShape element = ElementShape::circle;
    double elementSize = 2;  ///< The radius, in percent of half the rectangle's shorter side.
    double sizeScale = 0;    ///< Positive grows the elements along the sequence, negative shrinks them; see `sizeRamp`.

    bool operator==(const HaltonParameters&) const = default;
};

}  // namespace penloom
