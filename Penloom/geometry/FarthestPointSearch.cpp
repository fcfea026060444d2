/*
 * Builds the tree of bounding boxes that `farthest` descends, or none when there are so few points
 * that every query is a plain scan.
 */
#include "Penloom/geometry/FarthestPointSearch.h"

#include <bit>

namespace penloom {

FarthestPointSearch::FarthestPointSearch(std::span<const platform::Point> points) : points_(points) {
    if (points.size() <= kLongestScan)
        return;
    const auto united = [](const Box& a, const Box& b) {
        return Box{{std::min(a.low.x, b.low.x), std::min(a.low.y, b.low.y)},
                   {std::max(a.high.x, b.high.x), std::max(a.high.y, b.high.y)}};
    };
    // Rounding up to a power of two lets every descent halve evenly down to a leaf: 300 points
    // fill 10 leaves, so there are 16, stored at 16 to 31.
    leafCount_ = std::bit_ceil((points.size() + kLeafSize - 1) / kLeafSize);
    // Leaves past the end hold just the last point, which widens no box by more than its neighbour does.
    boxes_.assign(2 * leafCount_, {points.back(), points.back()});
    for (std::size_t first = 0; first < points.size(); first += kLeafSize) {
        Box box{points[first], points[first]};
        for (const platform::Point point : points.subspan(first, std::min(kLeafSize, points.size() - first)))
            box = united(box, {point, point});
        boxes_[leafCount_ + first / kLeafSize] = box;
    }
    // Children have higher indices than their parent, so counting down finds both already filled.
    for (std::size_t node = leafCount_ - 1; node >= kRoot; --node)
        boxes_[node] = united(boxes_[2 * node], boxes_[2 * node + 1]);
}

}  // namespace penloom
