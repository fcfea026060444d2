#pragma once

#include "Penloom/engines/maze/MazeCellGraph.h"
#include "Penloom/engines/maze/MazeGridSize.h"

#include <cstdint>
#include <optional>

namespace penloom {

/// Pointy-topped hexagons, the odd rows shifted by half a cell towards larger x.
///
/// Side 0 faces the previous row and larger x; the others follow from x towards y. Neighbours come in that order.
class HexMazeGrid final : public MazeCellGraph {
public:
    static constexpr int kSideCount = 6;

    /// A grid with every wall standing.
    explicit HexMazeGrid(MazeGridSize size) : size_(size), openSides_(size.cellCount()) {}

    [[nodiscard]] MazeGridSize size() const noexcept { return size_; }
    [[nodiscard]] int cellCount() const override { return size_.cellCount(); }
    [[nodiscard]] MazeNeighbors neighbors(int cell) const override;
    void removeWall(int a, int b) override;
    [[nodiscard]] bool isOpen(int a, int b) const override;

    /// The cell across a side; none at the border.
    [[nodiscard]] std::optional<int> neighbor(int cell, int side) const;
    /// The first side of a cell that lies on the border; none for an inner cell.
    [[nodiscard]] std::optional<int> firstBoundarySide(int cell) const;

private:
    /// The first side of `cell` whose `neighbor` is `other`.
    [[nodiscard]] std::optional<int> sideFacing(int cell, std::optional<int> other) const;

    MazeGridSize size_;
    std::vector<std::uint8_t> openSides_;  ///< One bit for each side of each cell.
};

}  // namespace penloom
