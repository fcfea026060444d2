#pragma once

#include <cstdint>

namespace penloom {

/// What a sparkle configuration stores and its engine draws.
struct SparkleParameters {
    int columns = 9;
    int rows = 12;
    double density = 0.7;    ///< The chance that a cell holds a sparkle.
    double gap = 0.2;        ///< Shrinks every sparkle by this fraction of its cell.
    double sharpness = 0.6;  ///< 0 draws straight edges between the points; 1 and above the thinnest rays.
    int rings = 1;           ///< Smaller outlines inside each sparkle.
    double sizeVariation = 0.4;
    int pointsMin = 4;  ///< Either bound may be the larger; fewer than 3 points count as 3.
    int pointsMax = 6;
    std::int64_t seed = 0;

    bool operator==(const SparkleParameters&) const = default;
};

}  // namespace penloom
