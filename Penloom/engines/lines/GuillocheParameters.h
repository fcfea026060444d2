#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// How a guilloche lays out its lines.
enum class GuillocheType : std::uint8_t {
    radial,   ///< Closed loops between an inner and an outer modulated circle.
    linear,   ///< One band of wavy parallel lines.
    lattice,  ///< Two such bands crossing.
};
constexpr auto caseNames(GuillocheType) {
    return platform::nameTable("radial", "linear", "lattice");
}

/// What a guilloche engine draws from. Angles are in degrees.
struct GuillocheParameters {
    GuillocheType type = GuillocheType::radial;
    double outerRadius = 100;        ///< Radial: outer boundary radius; only its ratios matter.
    double innerRadiusRatio = 0.5;   ///< Radial: inner over outer radius. Linear: band width over the diagonal.
    double outerModFreq = 0;         ///< Radial: lobes of the outer boundary.
    double outerModAmp = 0;          ///< Radial: their relative depth.
    double innerModFreq = 0;         ///< Radial: lobes of the inner boundary.
    double innerModAmp = 0;          ///< Radial: their relative depth.
    double oscFreq = 10;             ///< Radial: oscillations per turn. Linear: waves along a line.
    double oscAmp = 1;               ///< Radial: share of the gap between the boundaries. Linear: of half the spacing.
    int lineCount = 20;              ///< Lines per family.
    double phaseAdvance = 18;        ///< Phase shift from one line to the next.
    double crossAngle = 90;          ///< Lattice: angle of the second family.
    double phaseOffset2 = 0;         ///< Lattice: extra phase of the second family.
    int totalSteps = 3600;           ///< Segments per line.

    bool operator==(const GuillocheParameters&) const = default;
};

}  // namespace penloom
