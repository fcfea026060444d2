#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>
#include <optional>

namespace penloom {

/// The tile design; the first three lie on a square grid, the last on a hexagonal one.
enum class TruchetTileType { quarterCircle, diagonal, triangle, hexagonal };
constexpr auto caseNames(TruchetTileType) {
    return platform::nameTable("quarterCircle", "diagonal", "triangle", "hexagonal");
}

/// What a Truchet configuration stores and its engine draws.
struct TruchetParameters {
    TruchetTileType tileType = TruchetTileType::quarterCircle;
    std::int64_t gridSize = 16;  ///< Tiles across the full width; below 1 draws nothing.
    std::int64_t seed = 0;       ///< The generator's first state, taken by its bit pattern.
    double widthRatio = 1;       ///< Share of the width that is tiled, held to 0.05…1.
    double heightRatio = 1;      ///< Share of the height that is tiled, held to 0.05…1.
    /// Absent: every tile; present: only the tiles of that orientation (0 or 1), as a split by orientation keeps them.
    std::optional<std::int64_t> orientationFilter;

    bool operator==(const TruchetParameters&) const = default;
};

}  // namespace penloom
