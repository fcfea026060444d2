/*
 * Answers whether a point is inside the shapes and whether it keeps its distance from their edges.
 * The constructor files each edge under every horizontal strip it comes within the clearance of,
 * so both tests read only the strip that holds the point.
 */
#include "Penloom/styles/fills/OutlineIndex.h"

#include "platform/base/Conversion.h"
#include "platform/graphics/BoundsBuilder.h"

#include <algorithm>

namespace penloom {

using platform::Point;

namespace {

constexpr double kQueriesPerStrip = 8;
/// Tall edges are filed in many strips; this bounds the memory they take.
constexpr double kMaxExtraEntries = 2'000'000;

}  // namespace

OutlineIndex::OutlineIndex(std::span<const Polygon> shapes, double clearance, std::int64_t expectedQueries)
    : clearance_(clearance) {
    const std::vector<Segment> edges = polygonEdges(shapes);
    platform::BoundsBuilder bounds;
    double summedHeights = 0;
    for (const Segment& edge : edges) {
        bounds.add(edge.start);
        summedHeights += std::abs(edge.end.y - edge.start.y) + 2 * clearance;
    }
    const platform::Rect box = bounds.rect();
    // 800 expected queries ask for 100 strips. The second limit estimates entries from the summed
    // edge heights: with a box 100 high and a sum of 40,000, it allows 5000 strips.
    const double stripCount = std::min(static_cast<double>(expectedQueries) / kQueriesPerStrip,
                                       kMaxExtraEntries * box.height / summedHeights);
    strips_.resize(std::max<std::size_t>(platform::saturatingCast<std::size_t>(stripCount), 1));
    top_ = box.y;
    stripHeight_ = box.height / static_cast<double>(strips_.size());

    for (const Segment& edge : edges) {
        const auto [low, high] = std::minmax(edge.start.y, edge.end.y);
        // The clearance widens the range on both sides; without it `isClear` would miss a near
        // edge filed only in a neighbouring strip.
        for (std::size_t strip = stripAt(low - clearance), last = stripAt(high + clearance); strip <= last; ++strip)
            strips_[strip].push_back(edge);
    }
}

// Counts the edges crossed by a ray to the right. The two strict comparisons count a vertex shared
// by a rising pair of edges once and rule out horizontal edges, so the division never has a zero
// divisor.
bool OutlineIndex::contains(Point point) const {
    const auto passesOnTheRight = [point](const Segment& edge) {
        const Point a = edge.start;
        const Point b = edge.end;
        return (point.y < a.y) != (point.y < b.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
    };
    return std::ranges::count_if(strips_[stripAt(point.y)], passesOnTheRight) % 2 == 1;
}

bool OutlineIndex::isClear(Point point) const {
    return std::ranges::none_of(strips_[stripAt(point.y)], [&](const Segment& edge) {
        const auto [left, right] = std::minmax(edge.start.x, edge.end.x);
        // The cheap test on x spares most distant edges the distance calculation. A point exactly
        // at the clearance counts as clear.
        return point.x > left - clearance_ && point.x < right + clearance_ &&
               distanceToSegment(point, edge) < clearance_;
    });
}

std::size_t OutlineIndex::stripAt(double y) const {
    // Points at or beyond the bottom use the last strip, which also takes in a y on the lower
    // border itself.
    return std::min(platform::saturatingCast<std::size_t>((y - top_) / stripHeight_), strips_.size() - 1);
}

}  // namespace penloom
