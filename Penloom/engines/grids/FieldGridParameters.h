#pragma once

#include "Penloom/engines/elements/ElementShape.h"
#include "Penloom/engines/fields/Noise.h"

#include <cstdint>

namespace penloom {

/// What a field grid's configuration stores and its engine draws.
struct FieldGridParameters {
    int columns = 30;
    int rows = 42;
    NoiseStyle noiseStyle = NoiseStyle::perlin;
    double frequency = 3;  ///< Noise units across the grid's longer side.
    int octaves = 2;       ///< At least one is used.
    double minSize = 0.1;  ///< The element size at the lowest noise, as a fraction of the cell (1 fills it).
    double maxSize = 0.9;  ///< The element size at the highest noise.
    ElementShape element = ElementShape::circle;
    bool rotate = false;    ///< Turn the elements by a second noise sample; circles never turn.
    std::int64_t seed = 0;  ///< Only its low 32 bits reach the noise.

    bool operator==(const FieldGridParameters&) const = default;
};

}  // namespace penloom
