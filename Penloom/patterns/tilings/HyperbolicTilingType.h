#pragma once

#include "platform/base/EnumNames.h"

namespace penloom {

/// The named {p, q} tilings that design mode offers.
enum class HyperbolicTilingType {
    triangles37,
    triangles38,
    squares45,
    squares46,
    pentagons54,
    pentagons55,
    hexagons64,
    heptagons73,
    octagons83,
    octagons84,
};
constexpr auto caseNames(HyperbolicTilingType) {
    return platform::nameTable("triangles37", "triangles38", "squares45", "squares46", "pentagons54", "pentagons55",
                               "hexagons64", "heptagons73", "octagons83", "octagons84");
}

/// p, the sides of each tile.
[[nodiscard]] int sidesOf(HyperbolicTilingType type) noexcept;
/// q, the tiles that meet at each vertex.
[[nodiscard]] int valenceOf(HyperbolicTilingType type) noexcept;
/// The type whose (p, q) is nearest to (sides, valence); the earlier one on a tie.
[[nodiscard]] HyperbolicTilingType nearestHyperbolicTilingType(int sides, int valence) noexcept;

}  // namespace penloom
