#pragma once

#include "platform/base/EnumNames.h"

#include <utility>

namespace penloom {

/// The disc model in which geodesics are drawn: circular arcs or straight chords.
enum class HyperbolicModel { poincare, klein };
constexpr auto caseNames(HyperbolicModel) {
    return platform::nameTable("poincare", "klein");
}

/// What is moved to the centre of the disc.
enum class HyperbolicCentering { face, vertex, edge };
constexpr auto caseNames(HyperbolicCentering) {
    return platform::nameTable("face", "vertex", "edge");
}

/// What is drawn besides the tile edges.
enum class HyperbolicDecoration { none, nested, dual };
constexpr auto caseNames(HyperbolicDecoration) {
    return platform::nameTable("none", "nested", "dual");
}

/// What a hyperbolic tiling engine draws: the regular tiling {sides, valence} in the unit disc.
struct HyperbolicTilingParameters {
    int sides = 7;    ///< p, before `hyperbolicSidesAndValence`.
    int valence = 3;  ///< q, before `hyperbolicSidesAndValence`.
    int layers = 4;   ///< Depth of the breadth-first enumeration, used as 1 … 8.
    HyperbolicModel model = HyperbolicModel::poincare;
    HyperbolicCentering centering = HyperbolicCentering::face;
    HyperbolicDecoration decoration = HyperbolicDecoration::none;
    bool showBoundary = true;
    int arcSamples = 28;  ///< Segments of a half turn of a geodesic circle.
    int maxTiles = 1300;  ///< The most tiles enumerated.

    bool operator==(const HyperbolicTilingParameters&) const = default;
};

/// The pair {p, q} that is drawn for (sides, valence): p at least 3, and q the least whole number that makes
/// (p − 2)(q − 2) > 4 when the one given is smaller.
[[nodiscard]] std::pair<int, int> hyperbolicSidesAndValence(int sides, int valence) noexcept;

}  // namespace penloom
