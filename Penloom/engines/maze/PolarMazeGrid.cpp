/*
 * Keeps the passages of a round grid in two arrays of flags, one outwards and one to the next
 * spoke. Opening and querying both go through `passageOwner`, so the order in which two cells are
 * named makes no difference.
 */
#include "Penloom/engines/maze/PolarMazeGrid.h"

namespace penloom {

PolarMazeGrid::PolarMazeGrid(int rings, int spokes)
    : rings_(rings), spokes_(spokes), passageOutward_(rings * spokes), passageToNextSpoke_(rings * spokes) {}

MazeNeighbors PolarMazeGrid::neighbors(int cell) const {
    const int ring = cell / spokes_;
    const int spoke = cell % spokes_;
    MazeNeighbors cells;
    cells.append(cellAt(ring, spoke + 1));
    // Adding `spokes_ - 1` steps back by one without a negative spoke, which `cellAt` could not
    // wrap.
    cells.append(cellAt(ring, spoke + spokes_ - 1));
    if (ring + 1 < rings_)
        cells.append(cell + spokes_);
    if (ring > 0)
        cells.append(cell - spokes_);
    return cells;
}

void PolarMazeGrid::removeWall(int a, int b) {
    (shareRing(a, b) ? passageToNextSpoke_ : passageOutward_)[passageOwner(a, b)] = true;
}

bool PolarMazeGrid::isOpen(int a, int b) const {
    return (shareRing(a, b) ? passageToNextSpoke_ : passageOutward_)[passageOwner(a, b)];
}

void PolarMazeGrid::openFixedPassages() {
    std::fill_n(passageToNextSpoke_.begin(), spokes_, true);
    passageOutward_[cellAt(rings_ - 2, 0)] = true;
    // With two rings, ring 1 is the outermost and has nothing outside it to open to.
    if (rings_ > 2)
        passageOutward_[cellAt(1, 0)] = true;
    passageToNextSpoke_[cellAt(1, 0)] = true;
    passageOutward_[cellAt(0, 1)] = true;
}

// With 24 spokes, cells 24 and 47 share ring 1 but differ by 23, so the pair wraps around and 47,
// the last spoke, owns the passage. Three spokes are the fewest for which a difference above 1
// tells this.
int PolarMazeGrid::passageOwner(int a, int b) const noexcept {
    const auto [low, high] = MazeEdge::between(a, b);
    const bool wrapsAround = shareRing(a, b) && high - low > 1;
    return wrapsAround ? high : low;
}

}  // namespace penloom
