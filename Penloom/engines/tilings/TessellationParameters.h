#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>
#include <span>

namespace penloom {

/// One of the 24 tilings, in the order of its family table.
enum class TessellationType {
    triangular,
    square,
    hexagonal,
    cubes,
    cubeWeave,
    trihexagonal,
    truncatedSquare,
    truncatedHexagonal,
    elongatedTriangular,
    rhombitrihexagonal,
    truncatedTrihexagonal,
    snubSquare,
    snubHexagonal,
    cairo,
    prismatic,
    floret,
    starPolygon,
    compound,
    stellated,
    penroseP3,
    ammannBeenker,
    chairTiling,
    pinwheel,
    hatTile,
};
constexpr auto caseNames(TessellationType) {
    return platform::nameTable("triangular", "square", "hexagonal", "cubes", "cubeWeave", "trihexagonal",
                               "truncatedSquare", "truncatedHexagonal", "elongatedTriangular", "rhombitrihexagonal",
                               "truncatedTrihexagonal", "snubSquare", "snubHexagonal", "cairo", "prismatic", "floret",
                               "starPolygon", "compound", "stellated", "penroseP3", "ammannBeenker", "chairTiling",
                               "pinwheel", "hatTile");
}

/// The groups in which the inspector offers the types.
enum class TessellationFamily { regular, semiRegular, star, pentagonal, aperiodic };
constexpr auto caseNames(TessellationFamily) {
    return platform::nameTable("regular", "semiRegular", "star", "pentagonal", "aperiodic");
}

/// Points of the stars of `starPolygon`; documents hold the number (`pointsOf`).
enum class StarPointCount { six, eight, twelve };
constexpr auto caseNames(StarPointCount) {
    return platform::nameTable("six", "eight", "twelve");
}
[[nodiscard]] constexpr int pointsOf(StarPointCount count) noexcept {
    return count == StarPointCount::six ? 6 : count == StarPointCount::eight ? 8 : 12;
}

/// The star compound that `compound` draws: two triangles, squares or hexagons per star.
enum class CompoundSubtype { sixOverTwo, eightOverTwo, twelveOverTwo };
constexpr auto caseNames(CompoundSubtype) {
    return platform::nameTable("sixOverTwo", "eightOverTwo", "twelveOverTwo");
}

/// The lattice tiling that `stellated` stellates.
enum class StellationBase { triangular, square, hexagonal, trihexagonal, truncatedSquare, truncatedHexagonal };
constexpr auto caseNames(StellationBase) {
    return platform::nameTable("triangular", "square", "hexagonal", "trihexagonal", "truncatedSquare",
                               "truncatedHexagonal");
}

[[nodiscard]] TessellationFamily familyOf(TessellationType type) noexcept;
/// The types of a family, in declaration order.
[[nodiscard]] std::span<const TessellationType> typesOf(TessellationFamily family) noexcept;
/// Whether the type is built by substitution steps whose number `substitutionDepth` gives.
[[nodiscard]] constexpr bool usesSubstitutionDepth(TessellationType type) noexcept {
    return type == TessellationType::penroseP3 || type == TessellationType::chairTiling ||
           type == TessellationType::pinwheel || type == TessellationType::hatTile;
}

/// What a tessellation configuration stores and its engine draws.
struct TessellationParameters {
    TessellationType type = TessellationType::hexagonal;
    double tileSizeMM = 12;              ///< What it measures depends on the type.
    std::int64_t substitutionDepth = 3;  ///< Substitution steps of the aperiodic types.
    double rotation = 0;                 ///< Degrees about the rectangle's centre.
    double gapMM = 0;                    ///< Between neighbouring tiles; below 0 counts as 0.
    StarPointCount starPointCount = StarPointCount::six;
    double starRatio = 0.5;  ///< Inner over outer radius of the stars; not clamped.
    CompoundSubtype compoundSubtype = CompoundSubtype::sixOverTwo;
    StellationBase stellationBase = StellationBase::hexagonal;
    double stellationAmount = 0.5;  ///< Used as 0 … 1.

    bool operator==(const TessellationParameters&) const = default;
};

}  // namespace penloom
