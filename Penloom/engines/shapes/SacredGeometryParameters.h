#pragma once

#include "platform/base/EnumNames.h"

namespace penloom {

/// Which straight lines join the circle centres of a sacred geometry figure.
enum class SacredGeometryConnection { none, allPairs, nearestNeighbors, toCenter };
constexpr auto caseNames(SacredGeometryConnection) {
    return platform::nameTable("none", "allPairs", "nearestNeighbors", "toCenter");
}

/// What a sacred geometry configuration stores and its engine draws.
struct SacredGeometryParameters {
    int rings = 2;          ///< Rings of circles around the centre.
    int symmetryOrder = 6;  ///< Sides of the lattice polygon; below 2 counts as 2.
    double overlap = 1;     ///< Circle radius in lattice steps: 1 puts each circle through its neighbours' centres.
    bool centerCircle = true;
    SacredGeometryConnection connectionRule = SacredGeometryConnection::none;
    bool clipToBoundingCircle = false;
    bool showConstructionLines = false;

    bool operator==(const SacredGeometryParameters&) const = default;
};

}  // namespace penloom
