#pragma once

#include "Penloom/engines/fields/Noise.h"

#include <cstdint>

namespace penloom {

/// What a wavy-lines configuration stores and its engine draws.
struct WavyLinesParameters {
    NoiseStyle noiseStyle = NoiseStyle::perlin;
    std::int64_t lineCount = 120;
    std::int64_t sampleCount = 200;  ///< Points along each line.
    double amplitudeMM = 12;         ///< The largest displacement of a line, in millimetres.
    double frequency = 2;            ///< Noise units along a line.
    double flow = 4;  ///< Coherence of neighbouring lines: the first and last line lie `frequency` / `flow` apart.
    std::int64_t octaves = 3;
    std::int64_t seed = 0;  ///< Only its low 32 bits reach the noise.

    bool operator==(const WavyLinesParameters&) const = default;
};

}  // namespace penloom
