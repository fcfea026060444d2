#pragma once

#include "Penloom/engines/simulation/BucketGrid.h"

#include <optional>
#include <vector>

namespace penloom {

/// Drawn segments bucketed by the cells that their bounding boxes cover, for finding where a new step crosses one.
class SegmentGrid {
public:
    struct Segment {
        platform::Point start, end;
    };

    SegmentGrid(double cellSize, const platform::Rect& bounds);

    /// The cells that the bounding box of a → b covers, clipped to the grid, row by row.
    [[nodiscard]] std::vector<std::size_t> cellIndices(platform::Point a, platform::Point b) const;
    void insert(platform::Point a, platform::Point b);
    /// The crossing with a drawn segment nearest to `a`; touching near either segment's ends is no crossing.
    [[nodiscard]] std::optional<platform::Point> firstHit(platform::Point a, platform::Point b) const;

    /// The drawn segments that `firstHit` has tested so far, a measure of the work done.
    [[nodiscard]] std::size_t testedCount() const noexcept { return tested_; }

    [[nodiscard]] const BucketGrid& layout() const noexcept { return grid_; }
    [[nodiscard]] const std::vector<Segment>& segments() const noexcept { return segments_; }

private:
    BucketGrid grid_;
    std::vector<Segment> segments_;
    std::vector<std::vector<std::size_t>> cells_;
    mutable std::vector<std::size_t> examinedAt_;  ///< Per segment, the query that last tested it, plus one.
    mutable std::size_t queries_ = 0;
    mutable std::size_t tested_ = 0;
};

}  // namespace penloom
