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
    /// The same, for a heading given by its unit vector and a cone by the cosine of its half angle.
    [[nodiscard]] std::optional<double> attractionAngle(platform::Point p, platform::Point direction, double radius,
                                                        double cosHalfAngle) const;
    /// Marks the alive sources within `radius` of `p` (the radius included) dead.
    void consume(platform::Point p, double radius);

    [[nodiscard]] const std::vector<bool>& alive() const noexcept { return alive_; }
    /// The sources, dead or alive, in the cells that `attractionAngle` and `consume` have looked at so far, a measure
    /// of the work done.
    [[nodiscard]] std::size_t visitedCount() const noexcept { return visited_; }

private:
    struct CellRange {
        std::int64_t i0, i1, j0, j1;
        [[nodiscard]] bool isEmpty() const noexcept { return i1 < i0 || j1 < j0; }
    };
    [[nodiscard]] CellRange cellsNear(platform::Point p, double radius) const noexcept;

    std::vector<bool> alive_;
    BucketGrid grid_;
    /// The alive sources cell by cell, each cell's in the order given, by their coordinates apart, so that two are
    /// read at once, and their indices; cell `c` holds `cellStarts_[c]` up to `cellEnds_[c]`, and held
    /// `cellStarts_[c + 1] - cellStarts_[c]` before any died.
    std::vector<double> xs_;
    std::vector<double> ys_;
    std::vector<std::size_t> indices_;
    std::vector<std::size_t> cellStarts_;
    std::vector<std::size_t> cellEnds_;
    mutable std::size_t visited_ = 0;
};

}  // namespace penloom
