#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// The start shape of a growth, and how it is kept in place.
enum class DifferentialGrowthType { closedLoop, openChain, multipleSeeds, concentricRings };
constexpr auto caseNames(DifferentialGrowthType) {
    return platform::nameTable("closedLoop", "openChain", "multipleSeeds", "concentricRings");
}

/// What a differential-growth engine grows. Lengths in millimetres.
struct DifferentialGrowthParameters {
    DifferentialGrowthType type = DifferentialGrowthType::closedLoop;
    std::int64_t iterations = 0;     ///< Growth steps; fewer than 1 draws nothing.
    double maxEdgeLengthMM = 2;      ///< Longer edges get a midpoint; at least 0.1.
    double repulsionRadiusMM = 6;    ///< At least 0.1.
    double attractionWeight = 0.2;   ///< Share of the way to the neighbours' midpoint per step.
    double repulsionWeight = 0.6;    ///< Push in points at zero distance, per step.
    double maxStepMM = 0.7;          ///< At least 0.001.
    std::int64_t seedNodeCount = 0;  ///< Nodes of each start curve; fewer than 4 draws nothing.
    std::int64_t seedCount = 1;      ///< Circles or rings of the types that have several; at least 1.
    double seedSize = 0.15;          ///< Of the inner square's side.
    std::int64_t seed = 0;
    std::int64_t maxNodes = 1200;  ///< No midpoints are inserted once the curves hold this many nodes.

    bool operator==(const DifferentialGrowthParameters&) const = default;
};

}  // namespace penloom
