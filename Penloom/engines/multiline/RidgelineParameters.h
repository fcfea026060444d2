#pragma once

#include "Penloom/engines/multiline/RidgelineSource.h"

#include <cstdint>

namespace penloom {

/// What a ridgeline configuration stores and its engine draws.
struct RidgelineParameters {
    RidgelineSource source;
    std::int64_t rowCount = 80;     ///< Generated rows; nothing is drawn below 1.
    std::int64_t sampleCount = 240; ///< Samples per generated row; nothing is drawn below 2.
    double rowSpacingMM = 3;        ///< Between neighbouring baselines.
    double amplitudeMM = 30;        ///< The rise of a height of 1.
    double widthFraction = 0.8;     ///< Share of the rectangle's width; 0.05 to 1 is used.
    bool occlusion = true;          ///< Rows in front hide what lies behind them.
    std::int64_t seed = 0;          ///< Of the noise, pulse and random-walk sources.
    double rowCorrelation = 0.8;    ///< 0: neighbouring rows independent; 1: equal.
    std::int64_t octaves = 4;       ///< Noise octaves; at least 1 is used.
    double persistence = 0.5;       ///< Octave amplitude ratio of Perlin and billow noise.
    double horizontalScale = 4;     ///< Noise units across the width.
    std::int64_t pulseCount = 3;    ///< At least 1 is used.
    double pulseWidth = 0.05;       ///< Fraction of the width; at least 0.005 is used.
    double waveFrequency = 3;       ///< Cycles across the width; at least 0.1 is used.
    std::int64_t waveHarmonics = 2; ///< Including the fundamental.
    double walkStepSize = 0.1;      ///< The largest step; at least 0.001 is used.

    bool operator==(const RidgelineParameters&) const = default;
};

}  // namespace penloom
