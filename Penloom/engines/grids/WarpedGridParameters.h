#pragma once

#include "Penloom/engines/fields/Falloff.h"
#include "Penloom/engines/fields/Noise.h"
#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// The layout of a warped grid.
enum class WarpedGridType : std::uint8_t { square, contour, polar };
constexpr auto caseNames(WarpedGridType) {
    return platform::nameTable("square", "contour", "polar");
}

/// Whether a square grid's lines are solid or pass over and under each other.
enum class WarpedGridWeaveKind : std::uint8_t { solid, plain, basket, twill };
constexpr auto caseNames(WarpedGridWeaveKind) {
    return platform::nameTable("solid", "plain", "basket", "twill");
}

/// What a warped grid's configuration stores and its engine draws. The falloff says where the warp applies.
struct WarpedGridParameters : FalloffSettings {
    WarpedGridType type = WarpedGridType::square;
    std::int64_t cellCount = 30;  ///< Square and contour: cells along the longer side; below 1 counts as 1.
    std::int64_t rings = 12;      ///< Polar: at least 2 to draw.
    std::int64_t spokes = 24;     ///< Polar: at least 3 to draw.
    WarpedGridWeaveKind weaveKind = WarpedGridWeaveKind::solid;
    double gapRatio = 0.15;       ///< Woven: the gap at an under-crossing, as a fraction of half a cell.
    std::int64_t iterations = 3;  ///< Contour: drift steps; at least 1 is taken.
    NoiseStyle noiseStyle = NoiseStyle::perlin;
    double noiseScale = 2.5;  ///< Noise units across the rectangle on each axis.
    double amplitude = 0.5;   ///< The displacement, or the contour drift, in grid steps.
    std::int64_t octaves = 3;
    std::int64_t seed = 0;  ///< Only its low 32 bits reach the noise.
    bool clipToBounds = false;
    bool smoothLines = false;  ///< Draws the lines as curves through their points.

    bool operator==(const WarpedGridParameters&) const = default;
};

}  // namespace penloom
