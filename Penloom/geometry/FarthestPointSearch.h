#pragma once

#include "platform/graphics/Point.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace penloom {

/// Finds, again and again, the point of an index range that lies farthest by some measure.
///
/// A tree of bounding boxes over runs of points lets it skip most of a long range. Scanning instead would make
/// simplification quadratic on spirals and zigzags, where each split peels only a few points off one end.
class FarthestPointSearch {
public:
    /// `points` must outlive the search.
    explicit FarthestPointSearch(std::span<const platform::Point> points);

    /// The index of the first farthest point from `begin` up to `end`; none when no point is farther than `minimum`.
    /// Within any box, `measure` must be greatest at a corner, as distances from a point or a line are.
    template <typename Measure>
    [[nodiscard]] std::optional<std::size_t> farthest(std::size_t begin, std::size_t end, double minimum,
                                                      const Measure& measure) const {
        Query<Measure> query{*this, begin, end, measure, minimum};
        if (end - begin <= kLongestScan)
            query.scan(begin, end);
        else
            query.descend(kRoot, 0, leafCount_ * kLeafSize);
        return query.bestDistance > minimum ? std::optional(query.bestIndex) : std::nullopt;
    }

private:
    static constexpr std::size_t kLeafSize = 32;
    static constexpr std::size_t kLongestScan = 8 * kLeafSize;
    static constexpr std::size_t kRoot = 1;

    struct Box {
        platform::Point low;
        platform::Point high;
    };

    template <typename Measure>
    struct Query {
        const FarthestPointSearch& search;
        std::size_t begin;
        std::size_t end;
        const Measure& measure;
        double bestDistance;
        std::size_t bestIndex = 0;

        [[nodiscard]] bool improves(std::size_t index, double distance) const {
            return distance > bestDistance || (distance == bestDistance && index < bestIndex);
        }

        void scan(std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i)
                if (const double distance = measure(search.points_[i]); improves(i, distance)) {
                    bestIndex = i;
                    bestDistance = distance;
                }
        }

        /// No point of the range that lies under `node`, which covers `from` up to `to`, is farther than this.
        [[nodiscard]] double reach(std::size_t node, std::size_t from, std::size_t to) const {
            if (to <= begin || from >= end)
                return -HUGE_VAL;
            const auto [low, high] = search.boxes_[node];
            return std::max({measure(low), measure(high), measure({low.x, high.y}), measure({high.x, low.y})});
        }

        void descend(std::size_t node, std::size_t from, std::size_t to) {
            if (to - from == kLeafSize)
                return scan(std::max(from, begin), std::min(to, end));
            struct Child {
                std::size_t node, from, to;
                double reach;
            };
            const std::size_t middle = from + (to - from) / 2;
            Child children[] = {{2 * node, from, middle, reach(2 * node, from, middle)},
                                {2 * node + 1, middle, to, reach(2 * node + 1, middle, to)}};
            // The more promising half goes first, so that it may rule out the other.
            if (children[1].reach > children[0].reach)
                std::swap(children[0], children[1]);
            for (const Child& child : children)
                if (improves(child.from, child.reach))
                    descend(child.node, child.from, child.to);
        }
    };

    std::span<const platform::Point> points_;
    std::size_t leafCount_ = 0;  ///< A power of two; zero when every range is short enough to scan.
    std::vector<Box> boxes_;     ///< Node n has the children 2n and 2n + 1; the leaves start at `leafCount_`.
};

}  // namespace penloom
