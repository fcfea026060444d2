#pragma once

#include "Penloom/engines/simulation/BucketGrid.h"

#include <optional>
#include <vector>

namespace penloom {

/// Attractor points bucketed by the cell that holds them, each alive until a growing tip claims it.
class SourceGrid {
public:
    SourceGrid(std::vector<platform::Point> positions, double cellSize, const platform::Rect& bounds);

    /// The direction of the sum of the offsets from `p` to the alive sources within `radius` and within
    /// `halfAngle` of `heading`; none when there are none.
    [[nodiscard]] std::optional<double> attractionAngle(platform::Point p, double heading, double radius,
                                                        double halfAngle) const;
    /// Marks the alive sources within `radius` of `p` (the radius included) dead.
    void consume(platform::Point p, double radius);

    [[nodiscard]] const std::vector<bool>& alive() const noexcept { return alive_; }
    /// The sources that `attractionAngle` and `consume` have looked at so far, a measure of the work done.
    [[nodiscard]] std::size_t visitedCount() const noexcept { return visited_; }

private:
    struct CellRange {
        std::int64_t i0, i1, j0, j1;
        [[nodiscard]] bool isEmpty() const noexcept { return i1 < i0 || j1 < j0; }
    };
    [[nodiscard]] CellRange cellsNear(platform::Point p, double radius) const noexcept;

    std::vector<platform::Point> positions_;
    std::vector<bool> alive_;
    BucketGrid grid_;
    std::vector<std::vector<std::size_t>> cells_;
    mutable std::size_t visited_ = 0;
};

}  // namespace penloom
