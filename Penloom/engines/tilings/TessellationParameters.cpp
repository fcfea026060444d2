#include "Penloom/engines/tilings/TessellationParameters.h"

#include <array>

namespace penloom {
namespace {

using enum TessellationType;

constexpr std::array kRegular{triangular, square, hexagonal, cubes, cubeWeave};
constexpr std::array kSemiRegular{trihexagonal,       truncatedSquare,       truncatedHexagonal, elongatedTriangular,
                                  rhombitrihexagonal, truncatedTrihexagonal, snubSquare,         snubHexagonal};
constexpr std::array kStar{starPolygon, compound, stellated};
constexpr std::array kPentagonal{cairo, prismatic, floret};
constexpr std::array kAperiodic{penroseP3, ammannBeenker, chairTiling, pinwheel, hatTile};

}  // namespace

TessellationFamily familyOf(TessellationType type) noexcept {
    const auto index = static_cast<int>(type);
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
    return {};
}

}  // namespace penloom
