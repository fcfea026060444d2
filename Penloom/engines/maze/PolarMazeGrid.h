#pragma once

#include "Penloom/engines/maze/MazeCellGraph.h"

namespace penloom {

/// Rings of equally many cells, numbered from the centre outwards.
///
/// A cell's neighbours are, in order: next spoke, previous spoke, outer ring, inner ring.
class PolarMazeGrid final : public MazeCellGraph {
public:
    static constexpr int kMinRings = 2;
    static constexpr int kMinSpokes = 3;

    /// A grid with every wall standing, of at least `kMinRings` (the centre included) and `kMinSpokes`.
    PolarMazeGrid(int rings, int spokes);

    [[nodiscard]] int rings() const noexcept { return rings_; }
    [[nodiscard]] int spokes() const noexcept { return spokes_; }
    /// The spoke wraps around; it must not be negative.
    [[nodiscard]] int cellAt(int ring, int spoke) const noexcept { return ring * spokes_ + spoke % spokes_; }

    [[nodiscard]] int cellCount() const override { return rings_ * spokes_; }
    [[nodiscard]] MazeNeighbors neighbors(int cell) const override;
    void removeWall(int a, int b) override;
    [[nodiscard]] bool isOpen(int a, int b) const override;

    /// Makes the centre one room with a way out, and opens the approach to the exit. Carving does not know of these
    /// passages, so the finished maze can hold a few loops.
    void openFixedPassages();

private:
    /// Of two adjacent cells, the one that stores their passage: the inner one, or the one at the earlier spoke.
    [[nodiscard]] int passageOwner(int a, int b) const noexcept;
    [[nodiscard]] bool shareRing(int a, int b) const noexcept { return a / spokes_ == b / spokes_; }

    int rings_;
    int spokes_;
    std::vector<bool> passageOutward_;
    std::vector<bool> passageToNextSpoke_;
};

}  // namespace penloom
