/*
 * Maps tilings to families and back: one direction compares positions in the enum, the other
 * returns fixed lists. The two are written separately, so a new type has to be placed consistently
 * in both.
 */
#include "Penloom/engines/tilings/TessellationParameters.h"

#include <array>

namespace penloom {

TessellationFamily familyOf(TessellationType type) noexcept {
    using enum TessellationType;
    const auto index = static_cast<int>(type);
    // Each bound is the last type of its family, so the checks must run in ascending enum order:
    // floret, at 15, passes 4 and 12 and stops at the third test.
    if (index <= static_cast<int>(cubeWeave))
        return TessellationFamily::regular;
    if (index <= static_cast<int>(snubHexagonal))
        return TessellationFamily::semiRegular;
    if (index <= static_cast<int>(floret))
        return TessellationFamily::pentagonal;
    if (index <= static_cast<int>(stellated))
        return TessellationFamily::star;
    return TessellationFamily::aperiodic;
}

std::span<const TessellationType> typesOf(TessellationFamily family) noexcept {
    using enum TessellationType;
    // Static storage keeps the arrays alive after the return, since the span only points at them.
    static constexpr std::array kRegular{triangular, square, hexagonal, cubes, cubeWeave};
    static constexpr std::array kSemiRegular{trihexagonal,        truncatedSquare,    truncatedHexagonal,
                                             elongatedTriangular, rhombitrihexagonal, truncatedTrihexagonal,
                                             snubSquare,          snubHexagonal};
    static constexpr std::array kStar{starPolygon, compound, stellated};
    static constexpr std::array kPentagonal{cairo, prismatic, floret};
    static constexpr std::array kAperiodic{penroseP3, ammannBeenker, chairTiling, pinwheel, hatTile};

    switch (family) {
    case TessellationFamily::regular:
        return kRegular;
    case TessellationFamily::semiRegular:
        return kSemiRegular;
    case TessellationFamily::star:
        return kStar;
    case TessellationFamily::pentagonal:
        return kPentagonal;
    case TessellationFamily::aperiodic:
        return kAperiodic;
    }
    // Reached only by a value outside the enumerators, which gets an empty span.
    return {};
}

}  // namespace penloom
