#pragma once

#include "Penloom/engines/RankSelection.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace penloom {

/// Which of `count` items have a radius rank in `range`: ordered by `radiusAt(index)` ascending, equal radii in
/// their order, the item at position p ranks p / (count − 1); a single item ranks 0. Ranks are selected as
/// `isRankSelected` does.
template <typename RadiusAt>
[[nodiscard]] std::vector<bool> keptByRadiusRank(std::size_t count, RadiusAt radiusAt,
                                                 platform::ClosedRange<double> range) {
    std::vector<bool> kept(count, false);
    if (count == 1) {
        kept[0] = isRankSelected(0, range);
        return kept;
    }
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, radiusAt);
    for (std::size_t position = 0; position < count; ++position) {
        const double rank = static_cast<double>(position) / static_cast<double>(count - 1);
        kept[order[position]] = isRankSelected(rank, range);
    }
    return kept;
}

}  // namespace penloom
