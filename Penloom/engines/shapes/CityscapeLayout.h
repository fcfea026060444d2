#pragma once

#include "Penloom/engines/shapes/CityscapeBuilding.h"

#include <vector>

namespace penloom {

/// Where the buildings of a city stand and what each one is. Every cell draws from a generator of its own, derived
/// from the seed and the cell's place, so one seed always gives the same city; the order of the draws is fixed.
struct CityscapeLayout {
    std::int64_t gridSize = 2;  ///< At least 2.
    std::int64_t minHeight = 1;  ///< 1 ≤ minHeight ≤ maxHeight, floors.
    std::int64_t maxHeight = 1;  ///< Below the largest integer.
    double skipProbability = 0;  ///< 0 … 1.
    CityscapeFootprintMix footprintMix;
    CityscapeRoofMix roofMix;
    CityscapeDoorMix doorMix;
    double spacing = 0;  ///< 0 … 2/3, stored into every building.
    std::int64_t seed = 0;

    /// The seed of cell (row, column): seed × 1000003 + column + the triangular number of row + column, wrapping.
    [[nodiscard]] static std::int64_t cellSeed(std::int64_t seed, std::int64_t row, std::int64_t column) noexcept;

    /// The buildings, row by row and column by column of their first cell.
    [[nodiscard]] std::vector<CityscapeBuilding> buildings() const;
};

}  // namespace penloom
