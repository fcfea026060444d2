#pragma once

#include "Penloom/engines/shapes/CityscapeParameters.h"
#include "Penloom/engines/shapes/Vector3.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace penloom {

class SeededGenerator;

/// A roof shape with its orientation: X runs the ridge (or, for a shed, the high edge) along x.
enum class BuildingRoof : std::uint8_t { flat, gabledX, gabledZ, shedX, shedZ, hippedX, hippedZ, pyramid };

/// The windows of one cell of a wall.
enum class CityscapeWindowConfig : std::uint8_t { none, left, right, both };

/// A pair of indices into a building's `corners()`.
using CornerEdge = std::pair<int, int>;

/// A line in the city's model space, in cell units.
struct Segment3 {
    Vector3 start;
    Vector3 end;

    bool operator==(const Segment3&) const = default;
};

/// A building's size in grid cells: `cellsX` rows along x by `cellsZ` columns along z.
struct CityscapeFootprint {
    std::int64_t cellsX = 1;
    std::int64_t cellsZ = 1;

    bool operator==(const CityscapeFootprint&) const = default;
};

/// A door on the front wall (at the largest z) or on the left wall (at the smallest x).
struct CityscapeDoor {
    CityscapeDoorPosition position = CityscapeDoorPosition::center;
    bool isDouble = false;  ///< Two leaves.
    bool onFrontWall = true;

    bool operator==(const CityscapeDoor&) const = default;
};

/// One building of a city, in cell units: a cell is 1 × 1 on the ground, a floor 1 high along y (up), x grows with
/// the grid's row and z with its column. The viewer looks from −x, +z and above, so only the left wall (x0) and
/// the front wall (z1) are ever drawn; the edge and face tables hold only what faces the viewer.
struct CityscapeBuilding {
    double originX = 0;  ///< The row of the footprint's first cell.
    double originZ = 0;  ///< The column of the footprint's first cell.
    CityscapeFootprint footprint;
    double height = 1;  ///< Whole floors.
    BuildingRoof roof = BuildingRoof::flat;
    std::optional<CityscapeDoor> door;
    std::int64_t cellSeed = 0;  ///< The seed of the first cell; the windows draw from it.
    double spacing = 0;         ///< The fraction s of the footprint left free; every measure is scaled by 1 − s.

    /// The corners of the box (indices 0 … 7) and the ridge points of its roof (8 and 9, where it has them).
    [[nodiscard]] std::vector<Vector3> corners() const;
    /// The door's start and end along its wall, from x0 on the front wall or z0 on the left wall.
    [[nodiscard]] std::optional<std::pair<double, double>> doorSpan() const;
    /// The door's outline: per leaf the lintel and the two posts.
    [[nodiscard]] std::vector<Segment3> doorSegments() const;
    /// The window outlines of every floor, left wall before front wall on each floor; drawn from `cellSeed`.
    [[nodiscard]] std::vector<Segment3> windowSegments(const CityscapeWindowMix& mix) const;

    bool operator==(const CityscapeBuilding&) const = default;
};

/// The rise of the roof above the eaves, in floors (before the factor 1 − s).
[[nodiscard]] double roofRise(BuildingRoof roof, std::int64_t cellsX, std::int64_t cellsZ) noexcept;

/// The walls' edges that face the viewer.
[[nodiscard]] std::span<const CornerEdge> wallEdges() noexcept;
/// The outline of the box's top.
[[nodiscard]] std::span<const CornerEdge> topOutlineEdges() noexcept;
/// The roof's own edges: none for a flat roof, the top outline for a shed.
[[nodiscard]] std::span<const CornerEdge> roofEdges(BuildingRoof roof) noexcept;
/// Every edge of the building that faces the viewer: the walls, then the top outline or the roof's own edges.
[[nodiscard]] std::vector<CornerEdge> visibleEdges(BuildingRoof roof);
/// The faces of the left side (polygons of corner indices) and of the right side, as hatching fills them.
[[nodiscard]] std::span<const std::vector<int>> leftFaces(BuildingRoof roof);
[[nodiscard]] std::span<const std::vector<int>> rightFaces(BuildingRoof roof);

/// The default window configuration of a building.
[[nodiscard]] std::optional<CityscapeWindowConfig> pickWindowConfig(const CityscapeWindowMix& mix,
                                                                    SeededGenerator& generator);

}  // namespace penloom
