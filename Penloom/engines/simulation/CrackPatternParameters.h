#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// Where cracks start and how their tips steer.
enum class CrackPatternType { field, lichtenberg, watershed };
constexpr auto caseNames(CrackPatternType) {
    return platform::nameTable("field", "lichtenberg", "watershed");
}

/// What a crack-pattern engine grows; a configuration's formula set.
struct CrackPatternParameters {
    CrackPatternType type = CrackPatternType::field;
    int sourceDensity = 1200;    ///< Attractor sources asked for (field); below 1 nothing is drawn by any type.
    int seedCount = 12;          ///< Initial crack tips; below 1 nothing is drawn.
    double fovDegrees = 120;     ///< Full opening of the cone in which a field tip looks for sources.
    double maxTurnDegrees = 15;  ///< Largest turn per step; its magnitude counts.
    double branchProbability = 0.1;
    double branchDecay = 0.9;  ///< Factor on the branch probability per generation.
    double branchAngleDegrees = 45;
    std::int64_t seed = 0;

    bool operator==(const CrackPatternParameters&) const = default;
};

}  // namespace penloom
