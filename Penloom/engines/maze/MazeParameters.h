#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// The shape of the cells.
enum class MazeType { straight, hex, polar };
constexpr auto caseNames(MazeType) {
    return platform::nameTable("straight", "hex", "polar");
}

/// How the passages are chosen. Recursive division exists for the straight grid only.
enum class MazeAlgorithm { recursiveBacktracker, recursiveDivision, wilson, kruskal, prim };
constexpr auto caseNames(MazeAlgorithm) {
    return platform::nameTable("recursiveBacktracker", "recursiveDivision", "wilson", "kruskal", "prim");
}

/// Whether the walls are drawn, or the route from the entrance to the exit.
enum class MazeRenderMode { walls, solution };
constexpr auto caseNames(MazeRenderMode) {
    return platform::nameTable("walls", "solution");
}

/// Everything that decides a maze; shared by the engine and its configuration.
struct MazeParameters {
    MazeType type = MazeType::straight;
    MazeAlgorithm algorithm = MazeAlgorithm::recursiveBacktracker;
    MazeRenderMode renderMode = MazeRenderMode::walls;
    bool smoothLines = false;  ///< Draws the solution as a curve.
    std::int64_t seed = 0;
    double startX = 0;   ///< The entrance, as a fraction of the columns. A polar maze starts at its centre.
    double startY = 0;   ///< The entrance, as a fraction of the rows.
    double endX = 1;     ///< The exit, as a fraction of the columns. A polar maze ends at its rim.
    double endY = 1;     ///< The exit, as a fraction of the rows.
    int cellCount = 20;  ///< Straight and hex: cells along the longer side.
    int rings = 10;      ///< Polar: rings, the centre included.
    int spokes = 24;     ///< Polar: cells in each ring.

    bool operator==(const MazeParameters&) const = default;
};

}  // namespace penloom
